#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Game/Frontend/Gameplay/Gun/IReturningPoint.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Game {

class Bullet;
class IBallDescriptor;
class IDependencyProvider;
class IGameSettings;
class IPlayerRunData;

// The player's only weapon: fires one ball along its forward whenever the queue holds one and the
// cooldown (ShootingRate x shooting delay) has run out. Balls come back to it and are parked here,
// per kind, for the next shot of that kind.
class PlayerGun : public Engine::Component, public IReturningPoint {
public:
    // The object template of a ball kind, by the kind's template id; an empty template when unknown.
    using TemplateLookup = std::function<const Engine::ObjectTemplate*(const std::string& templateId)>;

    PlayerGun(float bulletSpeed, float shootingDelay, TemplateLookup templates);

    void Construct(IPlayerRunData& playerRunData, IDependencyProvider& dependencyProvider, IGameSettings& gameSettings);

    Engine::Transform& Transform() override { return GetTransform(); }
    void TryReturnBullet(Bullet& bullet) override;

    bool CanShoot() const;
    bool IsOnCooldown() const;
    void ShootSingleBall();

    // Presentation, both optional: the "Shoot" trigger and the muzzle flash.
    void SetAnimator(Engine::Animator* animator) { _animator = animator; }
    void SetMuzzleParticle(Engine::ParticleSystem* particle) { _muzzleParticle = particle; }

    float TimeFromLastShoot() const { return _timeFromLastShoot; }
    const std::vector<Bullet*>& BulletCache() const { return _bulletCache; }

protected:
    void EveryFrame() override;

private:
    // A parked ball of that kind, taken out of the cache, or a new one; null when the kind has no
    // template (reported once per kind).
    Bullet* TakeBall(const IBallDescriptor& ball, const Engine::Vector3& position);

    float _bulletSpeed;
    float _shootingDelay;
    Engine::Animator* _animator = nullptr;
    Engine::ParticleSystem* _muzzleParticle = nullptr;
    float _timeFromLastShoot = 0.0f;
    std::vector<Bullet*> _bulletCache;
    TemplateLookup _templates;
    std::vector<std::string> _reportedKinds;
    IPlayerRunData* _playerRunData = nullptr;
    IDependencyProvider* _dependencyProvider = nullptr;
    IGameSettings* _gameSettings = nullptr;
};

}  // namespace Game
