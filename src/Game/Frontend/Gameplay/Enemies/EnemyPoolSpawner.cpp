/*
 * Makes the enemy pools for the level being played and routes requests to them by enemy id.
 * InitializePool collects the distinct descriptors from the level's placements and creates a pool
 * for each under this object. GetEnemy and ReturnEnemy go through the pools in order and pass the
 * call to the first with a matching id. Construct and Setup must both have run before
 * InitializePool can make pools.
 */
#include "Game/Frontend/Gameplay/Enemies/EnemyPoolSpawner.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Backend/Gameplay/Configs/Biomes/BiomeDatabase.h"
#include "Game/Backend/Gameplay/Configs/Enemies/EnemyDescriptor.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyPool.h"
#include "Game/Frontend/Gameplay/Enemies/PooledObjectServices.h"
#include "Game/Utilities/DependencyInjection/IDependencyProvider.h"

namespace Game {

void EnemyPoolSpawner::Setup(const BiomeDatabase& biomeDatabase, Templates enemyTemplates,
                             Engine::ObjectTemplate enemyPoolTemplate) {
    _biomeDatabase = &biomeDatabase;
    _enemyTemplates = std::move(enemyTemplates);
    _enemyPoolTemplate = std::move(enemyPoolTemplate);
}

void EnemyPoolSpawner::InitializePool() {
    // Without a database the flag stays false, so a call after Setup can still do the work.
    if (_initialized || !_biomeDatabase) return;
    _initialized = true;
    const int biome = _biomeProvider->CurrentBiomeIndex();
    const int level = _biomeProvider->GetCurrentBiomeLevel(biome);
    for (const auto& placement : _biomeDatabase->GetLevelDescriptor(biome, level).CopyPlacements()) {
        const IEnemyDescriptor* descriptor = &placement->Descriptor();
        // Descriptors are compared by address: placements of types A, B, A give the list A, B.
        if (std::find(_enemyDescriptors.begin(), _enemyDescriptors.end(), descriptor) == _enemyDescriptors.end())
            _enemyDescriptors.push_back(descriptor);
    }
    // Checked once for the whole level, and skipped when there is no pool to fill.
    const bool served = _enemyDescriptors.empty() || ScopeServesPooledObjects(*_dependencyProvider, "enemy pools");
    for (const IEnemyDescriptor* descriptor : _enemyDescriptors) {
        auto* pool = _dependencyProvider->Instantiate<EnemyPool>(_enemyPoolTemplate, &GetTransform());
        if (!pool) {
            Engine::Log::Error("[Enemies] The pool template has no enemy pool");
            return;
        }
        // The pool size is read from EnemyDescriptor; another implementation of the interface gets
        // the default of 40.
        const auto* typed = dynamic_cast<const EnemyDescriptor*>(descriptor);
        const int amount = typed ? typed->PoolAmount() : EnemyPool::DEFAULT_AMOUNT;
        auto found = _enemyTemplates.find(descriptor->Template());
        if (!served) {
            // An amount of 0 still gives the pool its id, so GetEnemy finds it and returns null
            // instead of reporting an unknown id.
            pool->InitializePool(*descriptor, Engine::ObjectTemplate(), 0);
        } else if (found == _enemyTemplates.end()) {
            // An empty pool: the type's placements are skipped with the pool's own error line.
            Engine::Log::Error("[Enemies] No enemy template \"{}\" for {}", descriptor->Template(), descriptor->Id());
            pool->InitializePool(*descriptor, Engine::ObjectTemplate(), 0);
        } else {
            pool->InitializePool(*descriptor, found->second, amount);
        }
        _enemyPools.push_back(pool);
    }
}

Enemy* EnemyPoolSpawner::GetEnemy(std::string_view id, Engine::Vector3 at) {
    for (EnemyPool* pool : _enemyPools)
        if (pool->EnemyId() == id) return pool->GetEnemy(at);
    if (!_reportedUnknownId) Engine::Log::Error("[Enemies] No enemy pool for \"{}\"; its placements are skipped", id);
    _reportedUnknownId = true;
    return nullptr;
}

void EnemyPoolSpawner::ReturnEnemy(Enemy& enemy, std::string_view id) {
    for (EnemyPool* pool : _enemyPools)
        if (pool->EnemyId() == id) return pool->ReturnEnemy(enemy);
}

}  // namespace Game
