#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectTemplate.h"

namespace Game {

class BiomeDatabase;
class Enemy;
class EnemyPool;
class IBiomeProvider;
class IDependencyProvider;
class IEnemyDescriptor;

// The enemy pools of the current level: one per enemy type, in order of first appearance in the
// layout, all filled when the spawner is created (scene load).
class EnemyPoolSpawner : public Engine::Component {
public:
    using Templates = std::map<std::string, Engine::ObjectTemplate, std::less<>>;

    void Construct(IDependencyProvider& dependencyProvider, IBiomeProvider& biomeProvider) {
        _dependencyProvider = &dependencyProvider;
        _biomeProvider = &biomeProvider;
    }
    // Scene data: the catalogue, the enemy templates by name and the pool object's template.
    void Setup(const BiomeDatabase& biomeDatabase, Templates enemyTemplates, Engine::ObjectTemplate enemyPoolTemplate);

    void InitializePool();
    // Null when no pool has that id or its pool is empty.
    Enemy* GetEnemy(std::string_view id, Engine::Vector3 at = Engine::Vector3(0.0f));
    void ReturnEnemy(Enemy& enemy, std::string_view id);

    const std::vector<const IEnemyDescriptor*>& Descriptors() const { return _enemyDescriptors; }
    const std::vector<EnemyPool*>& Pools() const { return _enemyPools; }

protected:
    void OnCreate() override { InitializePool(); }

private:
    std::vector<const IEnemyDescriptor*> _enemyDescriptors;
    Engine::ObjectTemplate _enemyPoolTemplate;
    Templates _enemyTemplates;
    IDependencyProvider* _dependencyProvider = nullptr;
    std::vector<EnemyPool*> _enemyPools;
    const BiomeDatabase* _biomeDatabase = nullptr;
    IBiomeProvider* _biomeProvider = nullptr;
    bool _initialized = false;
    bool _reportedUnknownId = false;
};

}  // namespace Game
