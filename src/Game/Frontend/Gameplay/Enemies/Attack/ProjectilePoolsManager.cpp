/*
 * Builds one projectile pool per attack descriptor and routes requests to the right one by id.
 * Setup hands over the descriptors and templates and must come before Initialize, which does its
 * work only once. After that GetProjectile and ReleaseProjectile search the pools by the id that
 * each projectile also carries for its return.
 */
#include "Game/Frontend/Gameplay/Enemies/Attack/ProjectilePoolsManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Backend/Gameplay/Configs/Enemies/AttackDescriptor.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/ProjectilePool.h"
#include "Game/Frontend/Gameplay/Enemies/PooledObjectServices.h"
#include "Game/Utilities/DependencyInjection/IDependencyProvider.h"

namespace Game {

void ProjectilePoolsManager::Setup(std::vector<const AttackDescriptor*> attackDescriptors,
                                   std::map<std::string, Engine::ObjectTemplate, std::less<>> projectileTemplates,
                                   Engine::ObjectTemplate projectilePoolTemplate) {
    _attackDescriptors = std::move(attackDescriptors);
    _projectileTemplates = std::move(projectileTemplates);
    _projectilePoolTemplate = std::move(projectilePoolTemplate);
}

void ProjectilePoolsManager::Initialize() {
    if (_initialized) return;
    _initialized = true;
    // With no descriptors the scope is not checked at all, as there is nothing to create.
    const bool served = _attackDescriptors.empty() || ScopeServesPooledObjects(*_dependencyProvider, "projectile pools");
    for (const AttackDescriptor* descriptor : _attackDescriptors) {
        auto* pool = _dependencyProvider->Instantiate<ProjectilePool>(_projectilePoolTemplate, &GetTransform());
        if (!pool) {
            Engine::Log::Error("[Projectiles] The pool template has no projectile pool");
            // All the pools share this template, so the remaining descriptors would fail the same
            // way.
            return;
        }
        auto found = _projectileTemplates.find(descriptor->ProjectileTemplate());
        if (!served || found == _projectileTemplates.end()) {
            // The pool stays empty; its shots are skipped with its own error line.
            if (served)
                Engine::Log::Error("[Projectiles] No projectile template \"{}\" for {}", descriptor->ProjectileTemplate(),
                                   descriptor->Id());
            AttackDescriptor none(descriptor->Id());
            none.SetPoolAmount(0);
            pool->Initialize(none, Engine::ObjectTemplate());
        } else {
            pool->Initialize(*descriptor, found->second);
        }
        _projectilePools.push_back(pool);
    }
}

// The first pool with the id answers; an unknown id gives null, just like an exhausted pool.
Projectile* ProjectilePoolsManager::GetProjectile(std::string_view id) {
    for (ProjectilePool* pool : _projectilePools)
        if (pool->PoolId() == id) return pool->GetProjectile();
    return nullptr;
}

void ProjectilePoolsManager::ReleaseProjectile(Projectile& projectile, std::string_view id) {
    for (ProjectilePool* pool : _projectilePools)
        if (pool->PoolId() == id) pool->ReleaseProjectile(projectile);
}

}  // namespace Game
