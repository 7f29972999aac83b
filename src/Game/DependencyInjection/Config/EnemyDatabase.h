#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Game/Backend/Gameplay/Configs/Enemies/EnemyDescriptor.h"

namespace Game {

// Every enemy type. Descriptors are held by pointer so layouts can refer to them while the
// database grows.
class EnemyDatabase {
public:
    const std::vector<std::unique_ptr<EnemyDescriptor>>& Enemies() const { return _enemies; }
    EnemyDescriptor& Add(EnemyDescriptor descriptor) {
        _enemies.push_back(std::make_unique<EnemyDescriptor>(std::move(descriptor)));
        return *_enemies.back();
    }
    // The first type with this id (ordinal comparison), or null (logged) when none has it.
    const EnemyDescriptor* GetEnemyBy(std::string_view id) const;
    // Like GetEnemyBy, without the log line: for loaders that report the problem themselves.
    const EnemyDescriptor* Find(std::string_view id) const;

private:
    std::vector<std::unique_ptr<EnemyDescriptor>> _enemies;
};

}  // namespace Game
