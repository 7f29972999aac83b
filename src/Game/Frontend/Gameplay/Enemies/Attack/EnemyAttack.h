#pragma once

#include "Engine/Core/Component.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/IEnemyAttack.h"

namespace Engine {
class Transform;
}

namespace Game {

class Enemy;
class IGameSettings;
class VfxPoolManager;

// Base of the attack components on an enemy's object. An attack acts only while attackActive:
// armed by InitializeAttack when its enemy spawns, disarmed (after TurnOffAttack) when the enemy's
// pool instance is made or returned.
class EnemyAttack : public Engine::Component, public IEnemyAttack {
public:
    void Construct(VfxPoolManager& vfxPoolManager, IGameSettings& gameSettings) {
        _vfxPoolManager = &vfxPoolManager;
        _gameSettings = &gameSettings;
    }

    void InitializeAttack(EnemyData& enemyData) override;
    void PerformAttack() override {}
    void PerformSecondAttack() override {}
    int GetAttackForce() const override { return _attackForce; }
    // Ends whatever the attack still has running (tweens, pending steps) from its current life.
    virtual void TurnOffAttack() {}

    void SetAttackActive(bool val) { attackActive = val; }
    bool AttackActive() const { return attackActive; }
    void InitializeEnemyRef(Enemy& enemy) { _enemy = &enemy; }
    Enemy* OwningEnemy() const { return _enemy; }
    // Scene data: the warning mark shown before a dash (optional).
    void SetActivationMark(Engine::Transform* mark) { _activationMark = mark; }
    Engine::Transform* ActivationMark() const { return _activationMark; }

protected:
    int _attackForce = 0;
    Enemy* _enemy = nullptr;
    bool attackActive = false;
    VfxPoolManager* _vfxPoolManager = nullptr;
    Engine::Transform* _activationMark = nullptr;
    IGameSettings* _gameSettings = nullptr;
};

}  // namespace Game
