#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/DependencyInjection/Resolver.h"
#include "Game/Backend/SFX/SoundType.h"

namespace Engine {
class Collider;
class Rigidbody;
}  // namespace Engine

namespace Game {

class BaseEffect;
class Enemy;
class IBallDescriptor;
class IEnemyTeam;
class IGameSettings;
class IPlayerRunData;
class IReturningPoint;
class ISoundController;
class IVfxPlayer;

// One ball: flies out of the gun, bounces off whatever it touches, hurts every enemy it touches
// through its kind's hit effects, and once it touches the player (parked at once) or a
// "ReturnToPlayer" object (homes back through everything) goes back to its gun.
//
// A flying ball keeps the speed the gun gave it (doubled once by the speed-up): its body's speed
// limit is that speed, so a pinch between a moving enemy and a wall never adds any, and after every
// contact and at every physics step it gets that speed back in its current direction, so an enemy
// walking away from it (or a contact held while it slides along one) never slows it. A pause stops
// every ball; afterwards a flying ball goes on the way it flew.
class Bullet : public Engine::Component {
public:
    struct Settings {
        std::vector<const BaseEffect*> hitEffects;
        SoundType sfxType = SoundType::BulletHitEnemy;
        float returnSpeed = 15.0f;
        int hitsToSpeedup = 10;
        float speedupMultiplier = 2.0f;
    };

    explicit Bullet(Settings settings);

    // Without particle pools in the scope hits still land, unseen.
    void Construct(IPlayerRunData& playerRunData, IEnemyTeam& enemyTeam, Engine::Optional<IVfxPlayer> vfxPlayer,
                   IGameSettings& gameSettings, ISoundController& soundController);

    // (Re)launches the ball from `position` with velocity `direction` x BulletSpeed.
    void Init(const IBallDescriptor& ballDescriptor, Engine::Vector3 position, Engine::Vector3 direction,
              IReturningPoint& returningTarget);
    void HitEnemy(Enemy& enemy, Engine::Vector3 hitPoint);
    void ExecuteDefaultHit(Enemy& enemy, Engine::Vector3 hitPoint);
    void StartReturnSequence();

    const IBallDescriptor* BallDescriptor() const { return _ballDescriptor; }
    bool IsReturning() const { return _isReturning; }
    int Hits() const { return _hits; }
    bool SpedUp() const { return _speedup; }
    // The speed the ball flies at now (its body's limit).
    float FlightSpeed() const { return _flightSpeed; }
    Engine::Rigidbody* Body() const { return _rigidbody; }

protected:
    void OnCreate() override;
    void EveryFixedStep() override;
    // A bounce off a moving body may land a step after the contact began: the frame's readers
    // (and the next step) see the flight speed again.
    void EveryFrame() override;
    void OnContactEnter(const Engine::Contact& contact) override;
    void OnContactExit(const Engine::Contact& contact) override;
    void OnTriggerEnter(Engine::Collider& other) override;

    // What a contact does; the ghost ball has its own.
    virtual void HandleContact(const Engine::Contact& contact);
    // One more contact toward the speed-up, and the speed-up itself when it is due.
    void CountHit();
    IReturningPoint* ReturningTarget() const { return _returningTarget; }

private:
    // The same direction at the flight speed.
    void KeepSpeed();

    Settings _settings;
    Engine::Rigidbody* _rigidbody = nullptr;
    Engine::Collider* _collider = nullptr;
    IReturningPoint* _returningTarget = nullptr;
    bool _isReturning = false;
    int _hits = 0;
    bool _speedup = false;
    float _flightSpeed = 0.0f;
    // The way the ball last flew, to go on that way after a pause stopped it.
    Engine::Vector3 _lastDirection{0.0f, 0.0f, 1.0f};
    const IBallDescriptor* _ballDescriptor = nullptr;
    IPlayerRunData* _playerRunData = nullptr;
    IEnemyTeam* _enemyTeam = nullptr;
    IVfxPlayer* _vfxPlayer = nullptr;
    IGameSettings* _gameSettings = nullptr;
    ISoundController* _soundController = nullptr;
    int _playerLayer = -1, _enemyLayer = -1, _shieldLayer = -1, _bumperLayer = -1;
};

}  // namespace Game
