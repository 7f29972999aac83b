/*
 * Shows one EnemyData model on a pooled scene object and runs its death. Construct and Setup
 * supply the services and parts once, and each reuse then goes through Initialize, which moves the
 * OnDeath subscription from the old model to the new one. While a model is bound, EveryFrame
 * copies its position to the transform. When it dies, OnDeath leads to Die, which returns the
 * object to its pool before it reports the kill to the team.
 */
#include "Game/Frontend/Gameplay/Enemies/Enemy.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Collider.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/BaseEffect.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/EffectContext.h"
#include "Game/Backend/Gameplay/Enemies/EnemyData.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/SFX/ISoundController.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/EnemyAttack.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyPoolSpawner.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyVisual.h"
#include "Game/Frontend/Gameplay/Exp/ExpLootSpawner.h"
#include "Game/Frontend/Gameplay/UI/StatusView.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPoolManager.h"

namespace Game {

void Enemy::Construct(IEnemyTeam& enemyTeam, VfxPoolManager& vfxPoolManager, EnemyPoolSpawner& poolSpawner,
                      IPlayerRunData& playerRunData, ISoundController& soundController) {
    _enemyTeam = &enemyTeam;
    _vfxPoolManager = &vfxPoolManager;
    _poolSpawner = &poolSpawner;
    _playerRunData = &playerRunData;
    _soundController = &soundController;
}

void Enemy::Initialize(std::shared_ptr<Game::EnemyData> enemyData, std::string id) {
    // Without this, the death of the previous model could run Die on an object that now shows
    // another enemy.
    if (_enemyData) _enemyData->HealthData().OnDeath.Remove<&Enemy::Die>(this);
    _enemyData = std::move(enemyData);
    // Ids are short: the copy stays in the string's own buffer.
    if (_id != id) _id = std::move(id);
    _enemyData->HealthData().OnDeath.Add<&Enemy::Die>(this);
    // The views follow the new model only (they let go of the previous one themselves).
    for (StatusView* view : _parts.statusViews) view->Initialize(_enemyData->StatusesData());
    for (EnemyAttack* attack : _parts.attacks) {
        attack->InitializeAttack(*_enemyData);
        attack->InitializeEnemyRef(*this);
    }
    if (_parts.collider) _parts.collider->SetEnabled(true);
    ResetPosition();
    if (_parts.visual) _parts.visual->Initialize(*_enemyData);
}

void Enemy::ResetPosition() {
    if (_parts.visualExplosionTransform) _parts.visualExplosionTransform->SetLocalPosition(Engine::Vector3(0.0f));
}

void Enemy::TurnOffAttacks() {
    for (EnemyAttack* attack : _parts.attacks) {
        attack->TurnOffAttack();
        attack->SetAttackActive(false);
    }
}

void Enemy::AutoDie() {
    // Before the first Initialize there is no model, and the call does nothing.
    if (_enemyData) _enemyData->HealthData().Die();
}

void Enemy::Die() {
    // Keeps the model alive through the sequence, whoever else lets go of it.
    std::shared_ptr<Game::EnemyData> model = _enemyData;
    // Unsubscribing first keeps a second OnDeath from the same model, raised during the steps
    // below, from running the sequence again.
    model->HealthData().OnDeath.Remove<&Enemy::Die>(this);
    if (_parts.expLootSpawner) _parts.expLootSpawner->SpawnLoot();
    for (StatusView* view : _parts.statusViews) view->RemoveStatusView();
    const Engine::Vector3 position = GetTransform().Position();
    for (const BaseEffect* effect : _parts.deathEffects) {
        // A fresh context for each effect, so that one effect cannot leave changes in it for the
        // next.
        EffectContext context(*model, position, *_enemyTeam, *_playerRunData);
        effect->Execute(context);
    }
    const Engine::Vector3 body =
        _parts.visualExplosionTransform ? _parts.visualExplosionTransform->Position() : position;
    _vfxPoolManager->PlayParticle(_parts.deathVfx, body);
    // A ball still holding the dead model must not flash or number this instance while it waits.
    if (_parts.visual) _parts.visual->Release();
    // The object is idle from here on and may be taken and bound to a new model, so the kill
    // report below uses the local model and not _enemyData.
    _poolSpawner->ReturnEnemy(*this, _id);
    ResetPosition();
    _enemyTeam->RemoveEnemy(*model);
    _soundController->PlaySound(_parts.deathSound);
}

void Enemy::EveryFrame() {
    if (!_enemyData) return;
    const Engine::Vector3 position = _enemyData->Position();
    Engine::Transform& transform = GetTransform();
    // Both checks are needed: a reused enemy may get the same model position while the pool has
    // moved its transform, and the changed version then forces a new write.
    if (_hasPlaced && position == _placed && transform.Version() == _placedVersion) return;
    transform.SetPosition(position);
    _placed = position;
    // Read after SetPosition, so that this write does not itself look like an outside change on
    // the next frame.
    _placedVersion = transform.Version();
    _hasPlaced = true;
}

void Enemy::OnDestruction() {
    // The model is shared and can outlive this component, so it must not keep a callback to it.
    if (_enemyData) _enemyData->HealthData().OnDeath.Remove<&Enemy::Die>(this);
}

}  // namespace Game
