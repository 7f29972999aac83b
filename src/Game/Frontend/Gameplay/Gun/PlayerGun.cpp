/*
 * Fires the player's queued balls one at a time and takes them back for reuse. Each unpaused frame
 * advances the cooldown; once it is over and a ball is queued, ShootSingleBall takes a kind from
 * BallsData, gets an object for it from TakeBall and launches it with Init. The ball later comes
 * back through TryReturnBullet, which parks the object in _bulletCache and queues its kind again.
 * A parked object is inactive and stays in the cache until TakeBall removes it.
 */
#include "Game/Frontend/Gameplay/Gun/PlayerGun.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Game/Backend/Gameplay/Configs/Balls/IBallDescriptor.h"
#include "Game/Backend/Gameplay/Configs/Balls/IBallDescriptorView.h"
#include "Game/Backend/Gameplay/Entities/StatisticsData.h"
#include "Game/Backend/Gameplay/Player/BallsData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Frontend/Gameplay/Gun/Bullet.h"
#include "Game/Utilities/DependencyInjection/IDependencyProvider.h"

namespace Game {
namespace {

const int SHOOT = Engine::Animator::StringToHash("Shoot");

}  // namespace

PlayerGun::PlayerGun(float bulletSpeed, float shootingDelay, TemplateLookup templates)
    : _bulletSpeed(bulletSpeed), _shootingDelay(shootingDelay), _templates(std::move(templates)) {}

void PlayerGun::Construct(IPlayerRunData& playerRunData, IDependencyProvider& dependencyProvider,
                          IGameSettings& gameSettings) {
    _playerRunData = &playerRunData;
    _dependencyProvider = &dependencyProvider;
    _gameSettings = &gameSettings;
}

bool PlayerGun::IsOnCooldown() const {
    // ShootingRate scales the delay, so a smaller value fires faster: 0.5 with a delay of 1.2
    // gives a shot every 0.6 seconds.
    return _timeFromLastShoot < _playerRunData->StatisticsData().ShootingRate() * _shootingDelay;
}

bool PlayerGun::CanShoot() const { return _playerRunData->BallsData().HasAnyBall() && !IsOnCooldown(); }

void PlayerGun::EveryFrame() {
    // Returning before the timer advances keeps a pause from using up the cooldown.
    if (_gameSettings->GamePaused()) return;
    _timeFromLastShoot += Engine::Time::DeltaTime();
    if (!CanShoot()) return;
    // Reset before the shot, so an attempt that yields no ball also waits a full cooldown instead
    // of retrying every frame.
    _timeFromLastShoot = 0.0f;
    ShootSingleBall();
}

Bullet* PlayerGun::TakeBall(const IBallDescriptor& ball, const Engine::Vector3& position) {
    // Kinds are matched by ID, so a parked ball is reused only for the kind it last flew as, whose
    // look and effects it was built with.
    auto parked = std::find_if(_bulletCache.begin(), _bulletCache.end(), [&](Bullet* b) {
        return b->BallDescriptor() && b->BallDescriptor()->ID() == ball.ID();
    });
    if (parked != _bulletCache.end()) {
        Bullet* bullet = *parked;
        _bulletCache.erase(parked);
        // The ball still lies where it was parked; Init moves it to the gun and clears its old
        // flight state.
        bullet->Object().SetActive(true);
        return bullet;
    }
    // The template id is read through the view interface; a descriptor that does not implement it
    // ends up in the error branch below.
    const auto* view = dynamic_cast<const IBallDescriptorView*>(&ball);
    const Engine::ObjectTemplate* objectTemplate = view && _templates ? _templates(view->TemplateId()) : nullptr;
    Bullet* bullet = objectTemplate ? _dependencyProvider->Instantiate<Bullet>(*objectTemplate, nullptr) : nullptr;
    if (!bullet) {
        // Reported once per kind, since the kind stays in the queue and would otherwise log at
        // every attempt.
        if (std::find(_reportedKinds.begin(), _reportedKinds.end(), ball.ID()) == _reportedKinds.end()) {
            _reportedKinds.push_back(ball.ID());
            Engine::Log::Error("[Gun] No ball template for ball kind {}; its shots are skipped", ball.ID());
        }
        return nullptr;
    }
    bullet->GetTransform().SetPositionAndRotation(position, Engine::IdentityRotation());
    return bullet;
}

void PlayerGun::ShootSingleBall() {
    BallsData& balls = _playerRunData->BallsData();
    const IBallDescriptor* ball = balls.GetBall();
    if (!ball) return;
    const Engine::Vector3 position = GetTransform().Position();
    Bullet* bullet = TakeBall(*ball, position);
    if (!bullet) {
        // The kind goes to the back, so the other balls of the queue still fire.
        balls.AddBalls(*ball);
        return;
    }
    // Bullet multiplies this vector by the player's BulletSpeed, so the gun's own speed and the
    // statistic both scale the flight.
    bullet->Init(*ball, position, GetTransform().Forward() * _bulletSpeed, *this);
    if (_animator) _animator->SetTrigger(SHOOT);
    if (_muzzleParticle) _muzzleParticle->Play();
}

void PlayerGun::TryReturnBullet(Bullet& bullet) {
    // A ball reports its arrival once per parking; a second report (two contacts of one tick) is ignored.
    if (std::find(_bulletCache.begin(), _bulletCache.end(), &bullet) != _bulletCache.end()) return;
    bullet.Object().SetActive(false);
    // Being in the cache is what marks a ball as parked. A second entry would let one object be
    // fired twice and would add an extra ball to the queue.
    _bulletCache.push_back(&bullet);
    if (bullet.BallDescriptor()) _playerRunData->BallsData().AddBalls(*bullet.BallDescriptor());
}

}  // namespace Game
