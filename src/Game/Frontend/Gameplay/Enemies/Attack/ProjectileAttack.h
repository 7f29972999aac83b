#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Tweening/TweenHandle.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/EnemyAttack.h"

namespace Game {

class AttackDescriptor;
class ISoundController;
class PlayerDamageBehaviour;
class ProjectilePoolsManager;

// The turret's attack: at random intervals of scaled, unpaused time the tower turns to the player,
// recoils and fires one pooled projectile through the player's position. A frozen turret skips the
// shot that falls due.
class ProjectileAttack : public EnemyAttack {
public:
    static constexpr float TURN_SECONDS = 0.2f;
    static constexpr float RECOIL_SECONDS = 0.2f;
    static constexpr float RECOIL_PUNCH = 0.9f;

    void Construct(VfxPoolManager& vfxPoolManager, IGameSettings& gameSettings,
                   PlayerDamageBehaviour& playerDamageBehaviour, ISoundController& soundController,
                   ProjectilePoolsManager& projectilePoolsManager);
    // Scene data: the projectile kind, the muzzle, the turning tower and the firing interval.
    void Setup(const AttackDescriptor* attackDescriptor, Engine::Transform* shootingStartPoint,
               Engine::Transform* shootingTower, float minDelay, float maxDelay);

    void InitializeAttack(EnemyData& enemyData) override;
    void PerformAttack() override;
    void TurnOffAttack() override;
    // Draws the next firing interval.
    void WaitAndFire();

    float DelayTime() const { return delayTime; }
    float AccumulatedTime() const { return tmpTime; }

protected:
    void OnCreate() override;
    void EveryFrame() override;
    void OnDestruction() override { TurnOffAttack(); }

private:
    void Recoil();

    Engine::Transform* _playerTransform = nullptr;
    PlayerDamageBehaviour* _playerDamageBehaviour = nullptr;
    ProjectilePoolsManager* _projectilePoolsManager = nullptr;
    const AttackDescriptor* _attackDescriptor = nullptr;
    Engine::Transform* _shootingStartPoint = nullptr;
    Engine::Transform* _shootingTower = nullptr;
    float maxShootDelay = 9.0f;
    float minShootDelay = 10.0f;
    float delayTime = 5.0f;
    EnemyData* _enemyData = nullptr;
    Engine::Vector3 shootingTowerRotation{0.0f};
    float tmpTime = 0.0f;
    ISoundController* _soundController = nullptr;
    Engine::TweenHandle _tweener;
};

}  // namespace Game
