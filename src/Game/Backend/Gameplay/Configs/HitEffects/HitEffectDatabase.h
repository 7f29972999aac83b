#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Game/Backend/Gameplay/Configs/HitEffects/HitEffectDescriptor.h"

namespace Game {

// Every hit effect of the designer data, by id. Balls and enemy death effects name them.
class HitEffectDatabase {
public:
    void Add(std::unique_ptr<HitEffectDescriptor> effect) { _effects.push_back(std::move(effect)); }
    const HitEffectDescriptor* FindById(std::string_view id) const {
        for (const auto& effect : _effects)
            if (effect->Id() == id) return effect.get();
        return nullptr;
    }
    const std::vector<std::unique_ptr<HitEffectDescriptor>>& Effects() const { return _effects; }

private:
    std::vector<std::unique_ptr<HitEffectDescriptor>> _effects;
};

}  // namespace Game
