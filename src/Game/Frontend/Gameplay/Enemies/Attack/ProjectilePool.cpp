/*
 * Keeps a fixed set of projectiles in two lists, idle and busy, and moves each between them as it
 * is fired and returned. Initialize fills the idle list, GetProjectile takes from its end, and
 * ReleaseProjectile puts back what it finds among the busy ones.
 */
#include "Game/Frontend/Gameplay/Enemies/Attack/ProjectilePool.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Backend/Gameplay/Configs/Enemies/AttackDescriptor.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/Projectile.h"
#include "Game/Utilities/DependencyInjection/IDependencyProvider.h"

namespace Game {

// Clearing the lists destroys no objects; ClearPools is the one that does.
void ProjectilePool::Initialize(const AttackDescriptor& descriptor, const Engine::ObjectTemplate& projectileTemplate) {
    pool.clear();
    bussyPool.clear();
    _poolId = descriptor.Id();
    const int amount = descriptor.PoolAmount();
    // A negative amount would turn into a huge size_t, hence the clamp; the loop below simply
    // makes nothing for it.
    pool.reserve(static_cast<size_t>(std::max(amount, 0)));
    bussyPool.reserve(static_cast<size_t>(std::max(amount, 0)));
    for (int i = 0; i < amount; ++i) {
        auto* projectile = _dependencyProvider->Instantiate<Projectile>(projectileTemplate, &GetTransform());
        if (!projectile) {
            Engine::Log::Error("[Projectiles] The {} template has no projectile", _poolId);
            return;
        }
        projectile->Initialize(descriptor);
        pool.push_back(projectile);
    }
}

void ProjectilePool::ClearPools() {
    for (auto* list : {&pool, &bussyPool}) {
        for (Projectile* projectile : *list) GetRuntime().Destroy(projectile->Object());
        list->clear();
    }
}

Projectile* ProjectilePool::GetProjectile() {
    if (pool.empty()) {
        if (!_reportedEmpty) Engine::Log::Error("[Projectiles] The {} pool is empty; shots are not fired until one returns", _poolId);
        _reportedEmpty = true;
        return nullptr;
    }
    Projectile* projectile = pool.back();
    pool.pop_back();
    bussyPool.push_back(projectile);
    return projectile;
}

void ProjectilePool::ReleaseProjectile(Projectile& projectile) {
    auto it = std::find(bussyPool.begin(), bussyPool.end(), &projectile);
    // Not busy means already returned or from another pool; adding it again could hand one
    // projectile to two shooters.
    if (it == bussyPool.end()) return;
    // Order among busy projectiles does not matter: swap with the last, O(1) removal.
    *it = bussyPool.back();
    bussyPool.pop_back();
    pool.push_back(&projectile);
}

}  // namespace Game
