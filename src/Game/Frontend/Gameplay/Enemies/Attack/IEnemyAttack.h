#pragma once

namespace Game {

class EnemyData;

// What an enemy asks of each of its attack components.
class IEnemyAttack {
public:
    virtual ~IEnemyAttack() = default;
    // Arms the attack for a freshly spawned model; the force is taken from it.
    virtual void InitializeAttack(EnemyData& enemyData) = 0;
    virtual void PerformAttack() = 0;
    virtual void PerformSecondAttack() = 0;
    virtual int GetAttackForce() const = 0;
};

}  // namespace Game
