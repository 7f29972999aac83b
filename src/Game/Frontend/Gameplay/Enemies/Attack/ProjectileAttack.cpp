/*
 * Runs a turret's firing cycle from a per-frame timer. EveryFrame adds up time until the drawn
 * delay is reached, PerformAttack turns the tower, and the end of that turn calls Recoil, which
 * takes a projectile from the pools and fires it. One tween handle serves both the turn and the
 * recoil, since the second starts only when the first is done, so TurnOffAttack can stop either.
 * InitializeAttack resets all of this for each life and needs Construct and Setup to have run.
 */
#include "Game/Frontend/Gameplay/Enemies/Attack/ProjectileAttack.h"

#include <algorithm>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Tween.h"
#include "Game/Backend/Gameplay/Configs/Enemies/AttackDescriptor.h"
#include "Game/Backend/Gameplay/Enemies/EnemyData.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Backend/SFX/ISoundController.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/Projectile.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/ProjectilePoolsManager.h"
#include "Game/Frontend/Gameplay/Player/PlayerDamageBehaviour.h"

namespace Game {

void ProjectileAttack::Construct(VfxPoolManager& vfxPoolManager, IGameSettings& gameSettings,
                                 PlayerDamageBehaviour& playerDamageBehaviour, ISoundController& soundController,
                                 ProjectilePoolsManager& projectilePoolsManager) {
    EnemyAttack::Construct(vfxPoolManager, gameSettings);
    _playerDamageBehaviour = &playerDamageBehaviour;
    _soundController = &soundController;
    _projectilePoolsManager = &projectilePoolsManager;
}

void ProjectileAttack::Setup(const AttackDescriptor* attackDescriptor, Engine::Transform* shootingStartPoint,
                             Engine::Transform* shootingTower, float minDelay, float maxDelay) {
    _attackDescriptor = attackDescriptor;
    _shootingStartPoint = shootingStartPoint;
    _shootingTower = shootingTower;
    minShootDelay = minDelay;
    maxShootDelay = maxDelay;
}

// Remembers the tower's starting rotation once, so every life can begin from it rather than from
// the last aim.
void ProjectileAttack::OnCreate() {
    if (!_shootingTower) return;
    shootingTowerRotation = _shootingTower->LocalEulerAngles();
    _shootingTower->SetLocalScale(Engine::Vector3(1.0f));
}

void ProjectileAttack::InitializeAttack(EnemyData& enemyData) {
    _enemyData = &enemyData;
    if (_shootingTower) _shootingTower->SetLocalEulerAngles(shootingTowerRotation);
    _attackForce = enemyData.AttackForce();
    if (_shootingTower) _shootingTower->SetLocalScale(Engine::Vector3(1.0f));
    _playerTransform = &_playerDamageBehaviour->GetTransform();
    tmpTime = 0.0f;
    attackActive = true;
    TurnOffAttack();  // leftovers of a previous life; leaves attackActive set
    WaitAndFire();
}

// With bounds of 10 and 9, as in the field defaults, the draw is still made between 9 and 10.
void ProjectileAttack::WaitAndFire() {
    // The bounds may be written either way round.
    delayTime = Engine::Random::Range(std::min(minShootDelay, maxShootDelay), std::max(minShootDelay, maxShootDelay));
}

void ProjectileAttack::EveryFrame() {
    if (!attackActive || _gameSettings->GamePaused()) return;
    tmpTime += Engine::Time::DeltaTime();
    if (tmpTime < delayTime) return;
    // Time beyond the delay is dropped, not carried over: a delay of 9.50 reached at 9.52 restarts
    // from 0.
    tmpTime = 0.0f;
    // A frozen turret loses this shot instead of postponing it, as a new interval is drawn either
    // way.
    if (!_enemyData || !_enemyData->StatusesData().HasFrozenStatus()) PerformAttack();
    WaitAndFire();
}

// The shot hangs on the turn's completion, so an attack without a tower never fires. The turn aims
// at where the player stands now; Recoil reads the position again 0.2 s later for the projectile
// itself.
void ProjectileAttack::PerformAttack() {
    if (!attackActive || !_shootingTower) return;
    _shootingTower->SetLocalScale(Engine::Vector3(1.0f));
    _tweener = Engine::Tween::LookAt(*_shootingTower, _playerTransform->Position(), TURN_SECONDS).OnComplete([this] {
        if (attackActive && _shootingTower) Recoil();
    });
}

void ProjectileAttack::Recoil() {
    _tweener = Engine::Tween::PunchScale(*_shootingTower, Engine::Vector3(0.0f, 0.0f, RECOIL_PUNCH), RECOIL_SECONDS, 10, 1.0f)
                   .OnComplete([this] {
                       if (_shootingTower) _shootingTower->SetLocalScale(Engine::Vector3(1.0f));
                   });
    // Null when the pool has run out or the id is unknown; the tower then recoils without a shot.
    Projectile* projectile = _attackDescriptor ? _projectilePoolsManager->GetProjectile(_attackDescriptor->Id()) : nullptr;
    _soundController->PlaySound(SoundType::EnemyRocket);
    if (projectile && _shootingStartPoint)
        projectile->Fire(_shootingStartPoint->Position(), _playerTransform->Position(), GetAttackForce());
}

void ProjectileAttack::TurnOffAttack() {
    Engine::Tween::Kill(_tweener);
    tmpTime = 0.0f;
    // A punch killed halfway would leave the tower stretched, so its scale is put back by hand.
    if (_shootingTower) _shootingTower->SetLocalScale(Engine::Vector3(1.0f));
}

}  // namespace Game
