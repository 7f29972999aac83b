/*
 * A one-shot attack that runs from a touch to the owner's death through timed steps. Physics
 * callbacks start it: the player's layer leads to TouchPlayer, the kill wall goes straight to
 * PerformSecondAttack, and both end in StartSequence, differing in jump height and contact damage.
 * From there delayed calls lead to PerformDash, whose finished jump calls DealDamage. The steps
 * share attackActive, checked again as each one fires, and _alreadyTriggered, which
 * InitializeAttack clears for the next life. Construct must come before InitializeAttack, which
 * reads the player's transform.
 */
#include "Game/Frontend/Gameplay/Enemies/Attack/DashAndAttack.h"

#include <glm/geometric.hpp>

#include "Engine/Core/SceneObject.h"
#include "Engine/Haptics/Haptics.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Contact.h"
#include "Engine/Tweening/Tween.h"
#include "Game/Backend/Gameplay/Enemies/EnemyData.h"
#include "Game/Frontend/Gameplay/Enemies/Enemy.h"
#include "Game/Frontend/Gameplay/Player/PlayerDamageBehaviour.h"
#include "Game/Frontend/Physics/GamePhysics.h"

namespace Game {

void DashAndAttack::Construct(VfxPoolManager& vfxPoolManager, IGameSettings& gameSettings,
                              PlayerDamageBehaviour& playerDamageBehaviour) {
    EnemyAttack::Construct(vfxPoolManager, gameSettings);
    _playerDamageBehaviour = &playerDamageBehaviour;
}

void DashAndAttack::Setup(float jumpPower, float explosionThreshold, Engine::Transform* visualBody,
                          Engine::Collider* collider) {
    killWallJumpPower = jumpPower;
    explosionThresholdToDealDmg = explosionThreshold;
    visual = visualBody;
    _collider = collider;
}

// The mark is scaled to zero here because a life cut short can leave it partly grown.
void DashAndAttack::InitializeAttack(EnemyData& enemyData) {
    EnemyAttack::InitializeAttack(enemyData);
    _alreadyTriggered = false;
    _playerTransform = &_playerDamageBehaviour->GetTransform();
    attackActive = true;
    if (_activationMark) _activationMark->SetLocalScale(Engine::Vector3(0.0f));
}

void DashAndAttack::OnContactEnter(const Engine::Contact& contact) {
    if (contact.object && contact.object->Layer() == GamePhysics::PLAYER) TouchPlayer();
}

void DashAndAttack::OnTriggerEnter(Engine::Collider& other) {
    const int layer = other.Object().Layer();
    // The avatar may carry a trigger rather than a solid body: a touch either way.
    if (layer == GamePhysics::PLAYER) return TouchPlayer();
    if (layer != GamePhysics::KILL_WALL || _alreadyTriggered || !attackActive) return;
    // Set before anything else, so a touch that follows during the wind-up cannot start a second
    // sequence.
    _alreadyTriggered = true;
    if (_enemy && _enemy->EnemyData()) _enemy->EnemyData()->selfDestroy = true;
    PerformSecondAttack();
}

void DashAndAttack::TouchPlayer() {
    if (_alreadyTriggered || !attackActive) return;
    _alreadyTriggered = true;
    DealContactDamage();
    PerformAttack();
}

// Integer division rounds down: a force of 7 deals 3 here and, if the landing is close enough, 7
// more in DealDamage.
void DashAndAttack::DealContactDamage() { _playerDamageBehaviour->DealDmg(GetAttackForce() / 2, true); }

void DashAndAttack::PerformAttack() { StartSequence(CONTACT_JUMP_POWER); }

void DashAndAttack::PerformSecondAttack() { StartSequence(killWallJumpPower); }

// Both delayed calls count from now, not from each other: the mark grows until 0.2 s, starts to
// shrink at 0.5 s, the dash begins at 1.0 s and the landing comes at about 1.2 s.
void DashAndAttack::StartSequence(float jumpPower) {
    if (!attackActive) return;
    if (_activationMark) {
        _markTween = Engine::Tween::Scale(*_activationMark, Engine::Vector3(1.0f), MARK_SECONDS).SetEase(Engine::Ease::InBounce);
    }
    _hideMarkCall = Engine::Tween::DelayedCall(*this, MARK_HIDE_DELAY, [this] {
        if (!attackActive || !_activationMark) return;
        _markTween = Engine::Tween::Scale(*_activationMark, Engine::Vector3(0.0f), MARK_SECONDS).SetEase(Engine::Ease::InBounce);
    });
    _dashCall = Engine::Tween::DelayedCall(*this, DASH_DELAY, [this, jumpPower] {
        if (attackActive) PerformDash(jumpPower);
    });
}

void DashAndAttack::PerformDash(float jumpPower) {
    if (!attackActive) return;
    const Engine::Vector3 own = GetTransform().Position();
    const Engine::Vector3 player = _playerTransform->Position();
    // The player's position at the enemy's own height, so the landing point is level with the
    // enemy. With the enemy at (4, 0, 0) and the player at (0, 1, 0), the base is (0, 0, 0) and
    // the jump ends one unit short, at (1, 0, 0). Directly above or below the player there is no
    // direction to normalise, so it lands on the base itself.
    const Engine::Vector3 base(player.x, own.y, player.z);
    const Engine::Vector3 toEnemy = own - base;
    const float distance = glm::length(toEnemy);
    const Engine::Vector3 away = distance > 1e-5f ? toEnemy / distance : Engine::Vector3(0.0f);
    if (_collider) _collider->SetEnabled(false);
    if (!visual) return;  // nothing to land: no explosion, and the enemy lives on
    _jump = Engine::Tween::Jump(*visual, base + away, jumpPower, 1, JUMP_SECONDS).SetEase(Engine::Ease::Flash).OnComplete([this] {
        if (attackActive) DealDamage();
    });
}

// Measures from the visual, since the jump moves that and not this object; the player may have
// moved out of range meanwhile. The enemy dies whether or not the blast reached.
void DashAndAttack::DealDamage() {
    if (glm::distance(_playerTransform->Position(), visual->Position()) < explosionThresholdToDealDmg)
        _playerDamageBehaviour->DealDmg(GetAttackForce(), true);
    Engine::Haptics::Request(Engine::HapticType::MediumImpact);
    if (_enemy) _enemy->AutoDie();
}

void DashAndAttack::TurnOffAttack() {
    Engine::Tween::Kill(_markTween);
    Engine::Tween::Kill(_jump);
    // The pending steps too: they only look at attackActive, which the next life sets again.
    Engine::Tween::Kill(_hideMarkCall);
    Engine::Tween::Kill(_dashCall);
}

}  // namespace Game
