#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class ObjectTemplate;
}

namespace Game {

class AttackDescriptor;
class IDependencyProvider;
class Projectile;

// The projectiles of one kind, all made when the pool is initialised and never more. Idle ones are
// handed out last-released first.
class ProjectilePool : public Engine::Component {
public:
    void Construct(IDependencyProvider& dependencyProvider) { _dependencyProvider = &dependencyProvider; }

    void Initialize(const AttackDescriptor& descriptor, const Engine::ObjectTemplate& projectileTemplate);
    void ClearPools();
    // Null when every projectile is in flight (one error line for the pool, not one per shot).
    Projectile* GetProjectile();
    void ReleaseProjectile(Projectile& projectile);

    const std::string& PoolId() const { return _poolId; }
    const std::vector<Projectile*>& Idle() const { return pool; }
    const std::vector<Projectile*>& Busy() const { return bussyPool; }

private:
    std::string _poolId;
    std::vector<Projectile*> pool;
    std::vector<Projectile*> bussyPool;
    IDependencyProvider* _dependencyProvider = nullptr;
    bool _reportedEmpty = false;
};

}  // namespace Game
