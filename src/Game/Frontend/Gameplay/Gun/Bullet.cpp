/*
 * Moves a ball through two states, flying and returning, and applies what its contacts cause. Init
 * starts a flight and resets the state left by the previous one, since the gun reuses parked
 * balls. While flying, KeepSpeed restores the flight speed after physics has changed it, and
 * contacts lead to hits, the speed-up or the return. StartReturnSequence switches to homing, where
 * each fixed step steers toward the returning point until OnTriggerEnter hands the ball over.
 * Construct must come before Init, which reads the player's statistics.
 */
#include "Game/Frontend/Gameplay/Gun/Bullet.h"

#include <cmath>

#include "Engine/Core/Layers.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Contact.h"
#include "Engine/Physics/Rigidbody.h"
#include "Game/Backend/Gameplay/Configs/Balls/IBallDescriptor.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/BaseEffect.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/EffectContext.h"
#include "Game/Backend/Gameplay/Configs/Perks/PerkDescriptor.h"
#include "Game/Backend/Gameplay/Entities/StatisticsData.h"
#include "Game/Backend/Gameplay/Perks/PerksData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/Gameplay/Vfx/IVfxPlayer.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Backend/SFX/ISoundController.h"
#include "Game/Frontend/Gameplay/Enemies/Enemy.h"
#include "Game/Frontend/Gameplay/Gun/IReturningPoint.h"

namespace Game {
namespace {

constexpr float MIN_HOMING_DISTANCE = 0.00001f;
// Relative speed error below which a ball is left alone.
constexpr float SPEED_TOLERANCE = 1e-4f;

// Speeds and directions are measured in the ground plane, so a height difference between ball and
// target never tilts or shortens them.
Engine::Vector3 Flat(Engine::Vector3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

Bullet::Bullet(Settings settings) : _settings(std::move(settings)) {}

void Bullet::Construct(IPlayerRunData& playerRunData, IEnemyTeam& enemyTeam, Engine::Optional<IVfxPlayer> vfxPlayer,
                       IGameSettings& gameSettings, ISoundController& soundController) {
    _playerRunData = &playerRunData;
    _enemyTeam = &enemyTeam;
    _vfxPlayer = vfxPlayer.Get();
    _gameSettings = &gameSettings;
    _soundController = &soundController;
    _playerLayer = Engine::Layers::NameToLayer("Player");
    _enemyLayer = Engine::Layers::NameToLayer("Enemy");
    _shieldLayer = Engine::Layers::NameToLayer("Shield");
    _bumperLayer = Engine::Layers::NameToLayer("Bumper");
}

void Bullet::OnCreate() {
    _rigidbody = Object().GetComponent<Engine::Rigidbody>();
    _collider = Object().GetComponent<Engine::Collider>();
}

// The length of `direction` counts: a direction of length 10 and a BulletSpeed of 2 give a flight
// speed of 20.
void Bullet::Init(const IBallDescriptor& ballDescriptor, Engine::Vector3 position, Engine::Vector3 direction,
                  IReturningPoint& returningTarget) {
    // Covers a launch that comes before OnCreate has found the body.
    if (!_rigidbody) OnCreate();
    const float bulletSpeed = _playerRunData->StatisticsData().BulletSpeed();
    _ballDescriptor = &ballDescriptor;
    GetTransform().SetPosition(position);
    _returningTarget = &returningTarget;
    const Engine::Vector3 velocity = Flat(direction) * bulletSpeed;
    _flightSpeed = glm::length(velocity);
    // A zero launch velocity has no direction to normalise, so the previous one stays; KeepSpeed
    // then leaves the ball alone.
    if (_flightSpeed > 0.0f) _lastDirection = velocity / _flightSpeed;
    if (_rigidbody) {
        // Bounces between two surfaces may add speed; what the gun gave is the most it ever gets.
        _rigidbody->SetMaxSpeed(_flightSpeed);
        _rigidbody->SetVelocity(velocity);
    }
    _isReturning = false;
    // Undoes StartReturnSequence, which made the collider a trigger; without this a reused ball
    // would fly through walls.
    if (_collider) _collider->SetTrigger(false);
    _hits = 0;
    _speedup = false;
}

void Bullet::EveryFixedStep() {
    if (!_rigidbody) return;
    if (_gameSettings->GamePaused()) {
        // Written at every paused step; _flightSpeed and _lastDirection stay untouched, and
        // KeepSpeed restarts the ball from them.
        _rigidbody->SetVelocity(Engine::Vector3(0.0f));
        return;
    }
    if (!_isReturning) {
        KeepSpeed();
        return;
    }
    if (!_returningTarget) return;
    Engine::Vector3 d = Flat(_returningTarget->Transform().Position() - GetTransform().Position());
    const float length = glm::length(d);
    // Practically on top of the target the direction is undefined, so the ball stops instead of
    // dividing by a length near zero.
    d = length > MIN_HOMING_DISTANCE ? d / length : Engine::Vector3(0.0f);
    // Homing ignores the flight speed and the speed-up: a BulletSpeed of 2 and a returnSpeed of 15
    // give 30.
    _rigidbody->SetVelocity(_playerRunData->StatisticsData().BulletSpeed() * (d * _settings.returnSpeed));
    // The body's rotation is frozen: only the look turns along the flight.
    if (length > MIN_HOMING_DISTANCE)
        for (Engine::Transform* child : GetTransform().Children()) child->SetRotation(Engine::LookRotation(d));
}

void Bullet::KeepSpeed() {
    // The pause test matters for the calls from frames and contacts, which would otherwise set a
    // stopped ball moving again.
    if (!_rigidbody || _isReturning || _flightSpeed <= 0.0f || _gameSettings->GamePaused()) return;
    const Engine::Vector3 v = Flat(_rigidbody->Velocity());
    const float current = glm::length(v);
    // A ball that stands still has no direction of its own; it keeps the remembered one, which is
    // how it resumes after a pause.
    if (current > 1e-4f) _lastDirection = v / current;
    // At a flight speed of 20 the tolerance is 0.002: 19.999 is left alone, 19.99 is corrected.
    if (std::abs(current - _flightSpeed) <= _flightSpeed * SPEED_TOLERANCE) return;
    _rigidbody->SetVelocity(_lastDirection * _flightSpeed);
}

void Bullet::EveryFrame() { KeepSpeed(); }

void Bullet::OnContactEnter(const Engine::Contact& contact) {
    KeepSpeed();
    HandleContact(contact);
}

void Bullet::OnContactExit(const Engine::Contact&) { KeepSpeed(); }

void Bullet::CountHit() {
    _hits += 1;
    // With hitsToSpeedup at 10, the tenth contact triggers the speed-up; _speedup then blocks
    // another until Init clears it.
    if (_hits < _settings.hitsToSpeedup || _speedup) return;
    _speedup = true;
    _flightSpeed *= _settings.speedupMultiplier;
    if (!_rigidbody) return;
    // The limit goes up before the velocity, so that the old limit cannot cut the faster speed.
    _rigidbody->SetMaxSpeed(_flightSpeed);
    _rigidbody->SetVelocity(_rigidbody->Velocity() * _settings.speedupMultiplier);
}

void Bullet::HandleContact(const Engine::Contact& contact) {
    if (_isReturning) return;
    // The layer comes from the touched object itself, while tag and components are read from the
    // object carrying its body; the two may differ when a body has child colliders.
    const int layer = contact.object ? contact.object->Layer() : -1;
    Engine::SceneObject& touched = contact.BodyObject();
    if (layer == _bumperLayer && _soundController) _soundController->PlaySound(SoundType::BulletHitWall);
    if (layer == _shieldLayer) {
        CountHit();
        const Engine::Vector3 point = contact.pointCount > 0 ? contact.points[0].point : GetTransform().Position();
        if (_vfxPlayer) _vfxPlayer->PlayParticle(VFXType::bulletShield, point);
        if (_soundController) _soundController->PlaySound(SoundType::BulletHitShield);
        // A shield contact ends here, already counted, so it neither hurts an enemy nor starts a
        // return.
        return;
    }
    if (layer == _enemyLayer) {
        if (Enemy* enemy = touched.GetComponent<Enemy>()) {
            const Engine::Vector3 point = contact.pointCount > 0 ? contact.points[0].point : GetTransform().Position();
            HitEnemy(*enemy, point);
        }
        if (_soundController) _soundController->PlaySound(SoundType::BulletHitEnemy);
    }
    if (touched.CompareTag("ReturnToPlayer")) StartReturnSequence();
    // Touching the player parks the ball without homing. CountHit still runs afterwards, but the
    // next Init resets its counters.
    if (layer == _playerLayer && _returningTarget) _returningTarget->TryReturnBullet(*this);
    CountHit();
}

void Bullet::HitEnemy(Enemy& enemy, Engine::Vector3 hitPoint) {
    EnemyData* target = enemy.EnemyData();
    // An enemy object between two lives (back in its pool, not yet given a model) takes no hit.
    if (!target) return;
    if (_ballDescriptor && _ballDescriptor->HasRelatedPerk()) {
        const PerkDescriptor& perk = *_ballDescriptor->RelatedPerk();
        const PerkData* perkData = _playerRunData->PerksData().FindPerkDataBy(perk);
        // A perk the player does not have counts as level 0, so the effects still run, with the
        // parameters' level 0 values.
        const int level = perkData ? perkData->Level() : 0;
        ParameterMap parameters;
        for (const PerkParameters& parameter : perk.PerkParameters())
            parameters.Set(parameter.ParameterName(), parameter.Value(level));
        EffectContext context(*target, hitPoint, *_enemyTeam, *_playerRunData, parameters);
        for (const BaseEffect* effect : _settings.hitEffects) {
            if (_vfxPlayer)
                effect->Execute(context, *_vfxPlayer);
            else
                effect->Execute(context);
        }
    } else {
        ExecuteDefaultHit(enemy, hitPoint);
    }
    _soundController->PlaySound(_settings.sfxType);
}

void Bullet::ExecuteDefaultHit(Enemy& enemy, Engine::Vector3 hitPoint) {
    EnemyData* target = enemy.EnemyData();
    if (!target) return;
    // Balls without a related perk have no level to read values from, so their effects get a
    // flatDamage of 0 and run without the particle player.
    EffectContext context(*target, hitPoint, *_enemyTeam, *_playerRunData, ParameterMap{{"flatDamage", 0.0f}});
    for (const BaseEffect* effect : _settings.hitEffects) effect->Execute(context);
}

void Bullet::StartReturnSequence() {
    _isReturning = true;
    // As a trigger the ball passes through everything and no longer bounces, so its arrival is
    // reported by OnTriggerEnter instead of a contact.
    if (_collider) _collider->SetTrigger(true);
    // Homing sets its own speed every step; the flight's limit would cut it.
    if (_rigidbody) _rigidbody->SetMaxSpeed(0.0f);
}

void Bullet::OnTriggerEnter(Engine::Collider& other) {
    if (!_isReturning || !_returningTarget) return;
    auto* point = other.Object().GetComponent<IReturningPoint>();
    // Compares identity, so a ball passing another returning point flies on to its own.
    if (point == _returningTarget) _returningTarget->TryReturnBullet(*this);
}

}  // namespace Game
