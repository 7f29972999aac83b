#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectTemplate.h"

namespace Game {

class AttackDescriptor;
class IDependencyProvider;
class Projectile;
class ProjectilePool;

// The scene's projectile pools, one per projectile kind, made when the manager is created.
class ProjectilePoolsManager : public Engine::Component {
public:
    void Construct(IDependencyProvider& dependencyProvider) { _dependencyProvider = &dependencyProvider; }
    // Scene data: the kinds, the projectile templates by name and the pool object's template.
    void Setup(std::vector<const AttackDescriptor*> attackDescriptors,
               std::map<std::string, Engine::ObjectTemplate, std::less<>> projectileTemplates,
               Engine::ObjectTemplate projectilePoolTemplate);

    void Initialize();
    // Null when no pool has that id or its pool is empty.
    Projectile* GetProjectile(std::string_view id);
    void ReleaseProjectile(Projectile& projectile, std::string_view id);

    const std::vector<ProjectilePool*>& Pools() const { return _projectilePools; }

protected:
    void OnCreate() override { Initialize(); }

private:
    std::vector<const AttackDescriptor*> _attackDescriptors;
    std::map<std::string, Engine::ObjectTemplate, std::less<>> _projectileTemplates;
    std::vector<ProjectilePool*> _projectilePools;
    Engine::ObjectTemplate _projectilePoolTemplate;
    IDependencyProvider* _dependencyProvider = nullptr;
    bool _initialized = false;
};

}  // namespace Game
