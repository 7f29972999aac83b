#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Tweening/TweenHandle.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class AttackDescriptor;
class ISoundController;
class PlayerDamageBehaviour;
class ProjectilePoolsManager;
class VfxPoolManager;

// One pooled enemy shot: flies in a straight line through the aim point and ten units on, on
// scaled time; recalled when it touches the player (dealing its force, no hit reaction) or when
// its lifetime runs out on real time. Idle projectiles stay active, parked at their pool with the
// trail hidden.
class Projectile : public Engine::Component {
public:
    static constexpr float OVERSHOOT = 10.0f;

    void Construct(PlayerDamageBehaviour& playerDamageBehaviour, ISoundController& soundController,
                   ProjectilePoolsManager& projectilePoolsManager, VfxPoolManager& vfxPoolManager);
    // Scene data: flight speed and the trail object (shown only in flight).
    void Setup(float speed, Engine::SceneObject* trail) {
        _speed = speed;
        _trail = trail;
    }

    // At pool creation.
    void Initialize(const AttackDescriptor& descriptor);
    // `direction` is the aim point, as turrets pass it.
    void Fire(Engine::Vector3 startPoint, Engine::Vector3 direction, int attackForce);
    void PlayVisuals(Engine::Vector3 position);
    void ReleaseProjectile();

    bool Fired() const { return fired; }
    const std::string& PoolId() const { return poolID; }
    float LifeTime() const { return lifeTime; }
    int AttackForce() const { return _attackForce; }

protected:
    void OnContactEnter(const Engine::Contact& contact) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnDestruction() override;

private:
    void HitPlayer(Engine::SceneObject& player);
    void Recall();
    void Park();

    ProjectilePoolsManager* _projectilePoolsManager = nullptr;
    std::string poolID;
    int _attackForce = 0;
    float lifeTime = 5.0f;
    bool fired = false;
    float _speed = 10.0f;
    PlayerDamageBehaviour* _playerDamageBehaviour = nullptr;
    VfxPoolManager* _vfxPoolManager = nullptr;
    Engine::SceneObject* _trail = nullptr;
    Engine::TweenHandle _tweener;
    // The recall of the current flight; ended on release so it cannot recall a later flight.
    Engine::TweenHandle _lifeTimer;
    ISoundController* _soundController = nullptr;
};

}  // namespace Game
