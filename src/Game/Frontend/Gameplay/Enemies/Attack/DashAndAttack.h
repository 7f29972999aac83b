#pragma once

#include "Engine/Tweening/TweenHandle.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/EnemyAttack.h"

namespace Engine {
class Collider;
}

namespace Game {

class PlayerDamageBehaviour;

// The kamikaze's attack: bumping into the player deals half its force at once, lights the warning
// mark, then jumps at the player and explodes (full force when it lands close) and dies. Reaching
// the kill wall stops it and sets off the same jump and explosion. At most once per life.
class DashAndAttack : public EnemyAttack {
public:
    static constexpr float MARK_SECONDS = 0.2f;
    static constexpr float MARK_HIDE_DELAY = 0.5f;
    static constexpr float DASH_DELAY = 1.0f;
    static constexpr float JUMP_SECONDS = 0.2f;
    static constexpr float CONTACT_JUMP_POWER = 0.2f;

    void Construct(VfxPoolManager& vfxPoolManager, IGameSettings& gameSettings,
                   PlayerDamageBehaviour& playerDamageBehaviour);
    // Scene data: `visual` is the body the jump moves (the enemy resets it on reuse), `collider`
    // the enemy's body collider (switched off for the jump).
    void Setup(float killWallJumpPower, float explosionThreshold, Engine::Transform* visual, Engine::Collider* collider);

    void InitializeAttack(EnemyData& enemyData) override;
    void PerformAttack() override;
    void PerformSecondAttack() override;
    void TurnOffAttack() override;

    void PerformDash(float jumpPower);
    void DealDamage();
    void DealContactDamage();
    bool AlreadyTriggered() const { return _alreadyTriggered; }

protected:
    void OnContactEnter(const Engine::Contact& contact) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnDestruction() override { TurnOffAttack(); }

private:
    void TouchPlayer();
    void StartSequence(float jumpPower);

    bool _alreadyTriggered = false;
    Engine::Transform* _playerTransform = nullptr;
    PlayerDamageBehaviour* _playerDamageBehaviour = nullptr;
    float killWallJumpPower = 1.0f;
    Engine::Transform* visual = nullptr;
    float explosionThresholdToDealDmg = 5.0f;
    Engine::Collider* _collider = nullptr;
    // Everything this life has pending; all of it ends when the enemy goes back to its pool, so a
    // reused instance never runs the previous life's dash or explosion.
    Engine::TweenHandle _markTween;
    Engine::TweenHandle _hideMarkCall;
    Engine::TweenHandle _dashCall;
    Engine::TweenHandle _jump;
};

}  // namespace Game
