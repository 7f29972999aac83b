#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "Game/Backend/Gameplay/Configs/Enemies/AttackDescriptor.h"

namespace Game {

// Every projectile kind; turrets name theirs by id and the projectile pools are built from these.
class AttackDatabase {
public:
    void Add(AttackDescriptor descriptor) { _attacks.push_back(std::move(descriptor)); }
    const AttackDescriptor* FindById(std::string_view id) const {
        for (const auto& attack : _attacks)
            if (attack.Id() == id) return &attack;
        return nullptr;
    }
    const std::vector<AttackDescriptor>& Attacks() const { return _attacks; }

private:
    std::vector<AttackDescriptor> _attacks;
};

}  // namespace Game
