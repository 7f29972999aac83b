#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {
class ObjectTemplate;
}

namespace Game {

class Enemy;
class IDependencyProvider;
class IEnemyDescriptor;

// The instances of one enemy type, all made when the pool is initialised and never more. Idle ones
// are inactive with their attacks off and are handed out last-returned first.
class EnemyPool : public Engine::Component {
public:
    static constexpr int DEFAULT_AMOUNT = 40;

    void Construct(IDependencyProvider& dependencyProvider) { _dependencyProvider = &dependencyProvider; }

    void InitializePool(const IEnemyDescriptor& descriptor, const Engine::ObjectTemplate& enemyTemplate, int poolAmount);
    // Null when every instance is out (one error line for the pool, not one per spawn).
    // Shown at `at`: the body enters the world there, so it never sweeps across the field from
    // wherever it waited (a sweep through the player would count as the enemy touching it).
    Enemy* GetEnemy(Engine::Vector3 at = Engine::Vector3(0.0f));
    void ReturnEnemy(Enemy& enemy);

    const std::string& EnemyId() const { return enemyID; }
    const std::vector<Enemy*>& Idle() const { return _enemies; }
    const std::vector<Enemy*>& Busy() const { return _busyEnemies; }
    int Amount() const { return amount; }

private:
    std::string enemyID;
    int amount = DEFAULT_AMOUNT;
    std::vector<Enemy*> _enemies;
    std::vector<Enemy*> _busyEnemies;
    IDependencyProvider* _dependencyProvider = nullptr;
    bool _reportedEmpty = false;
};

}  // namespace Game
