/*
 * Looks up enemy types by id with a linear scan; the logging lookup goes through the silent one
 * and adds an error line on a miss.
 */
#include "Game/DependencyInjection/Config/EnemyDatabase.h"

#include "Engine/Core/Log.h"

namespace Game {

const EnemyDescriptor* EnemyDatabase::Find(std::string_view id) const {
    for (const auto& enemy : _enemies)
        if (enemy->Id() == id) return enemy.get();
    return nullptr;
}

const EnemyDescriptor* EnemyDatabase::GetEnemyBy(std::string_view id) const {
    const auto* enemy = Find(id);
    if (!enemy) Engine::Log::Error("[Enemies] No enemy type with id {}", id);
    return enemy;
}

}  // namespace Game
