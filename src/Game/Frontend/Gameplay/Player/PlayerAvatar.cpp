/*
 * Stores the move and aim vectors set from outside and applies them in the fixed step: velocity to
 * the rigidbody, a smoothed turn to the bone, a blend value to the animator, then the position to
 * the run data. Construct stores the services and subscribes to their events; Initialize and
 * SpawnHealthBar are then run by those events and unsubscribe themselves. Input vectors are
 * two-dimensional, their y becoming world z. Aim input goes through ClampVectorToMaxAngle before
 * it is stored.
 */
#include "Game/Frontend/Gameplay/Player/PlayerAvatar.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody.h"
#include "Game/Backend/Gameplay/Configs/Player/PlayerConfig.h"
#include "Game/Backend/Gameplay/Entities/HealthData.h"
#include "Game/Backend/Gameplay/Entities/StatisticsData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Backend/ITimeManager.h"
#include "Game/Frontend/Gameplay/UI/ICharacterViewFactory.h"
#include "Game/Frontend/Gameplay/UI/StatusView.h"
#include "Game/Utilities/IInitializer.h"

namespace Game {
namespace {

constexpr float DEG_TO_RAD = 0.017453292f;
constexpr float RAD_TO_DEG = 57.29578f;
constexpr float MIN_NORMALIZE = 0.00001f;
const int SPEED = Engine::Animator::StringToHash("Speed");
const int DIRECTION = Engine::Animator::StringToHash("Direction");

// Vectors too short to divide by reliably become zero, so callers must expect a zero result as
// well as a unit one.
Engine::Vector3 Normalized(const Engine::Vector3& v) {
    const float length = glm::length(v);
    return length > MIN_NORMALIZE ? v / length : Engine::Vector3(0.0f);
}

// Normalised linear interpolation, the short way round.
Engine::Quaternion Nlerp(const Engine::Quaternion& from, Engine::Quaternion to, float t) {
    // A quaternion and its negative are the same rotation; a negative dot means the blend would
    // take the long way, so one end is flipped.
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}

// `from` turned toward `to` by `radians` along the great circle through both. A `to` straight
// behind has no such circle: it turns about world up, so the aim stays on the floor.
Engine::Vector3 RotateToward(const Engine::Vector3& from, const Engine::Vector3& to, float radians) {
    Engine::Vector3 axis = glm::cross(from, to);
    if (glm::length2(axis) < 1e-12f) axis = Engine::Vec3::Up;
    // If `from` is itself vertical, the up axis would leave it unturned, so another axis is
    // needed.
    if (glm::length2(glm::cross(from, axis)) < 1e-12f) axis = Engine::Vec3::Right;
    // The axis seen from `from` toward `to`: rotate `from` about it by the angle.
    axis = glm::normalize(axis);
    // Rodrigues' rotation formula, which needs the unit axis made above.
    return from * std::cos(radians) + glm::cross(axis, from) * std::sin(radians) +
           axis * glm::dot(axis, from) * (1.0f - std::cos(radians));
}

}  // namespace

const int PlayerAvatar::Dead = Engine::Animator::StringToHash("Dead");

PlayerAvatar::PlayerAvatar() = default;

PlayerAvatar::PlayerAvatar(const AvatarConfig& config)
    : _rotationSpeed(config.rotationSpeed),
      _minimalAngle(config.minimalAngle),
      _showOverHpBar(config.showOverHpBar),
      _animationSynchro(config.directionCurve),
      leftMargin(config.leftMargin),
      rigthMargin(config.rightMargin),
      downMargin(config.downMargin) {}

void PlayerAvatar::Construct(IInitializer& initializer, IPlayerRunData& playerRunData,
                             Engine::Optional<ICharacterViewFactory> characterViewFactory, IGameSettings& gameSettings,
                             ITimeManager& timeManager) {
    _initializer = &initializer;
    _playerRunData = &playerRunData;
    _characterViewFactory = characterViewFactory.Get();
    _gameSettings = &gameSettings;
    _timeManager = &timeManager;
    _initializer->OnGameInitialized().Add<&PlayerAvatar::Initialize>(this);
    _initializer->OnGameplayStarted().Add<&PlayerAvatar::SpawnHealthBar>(this);
    _timeManager->OnChangeTimescale().Add<&PlayerAvatar::ChangeAnimationSpeed>(this);
    // Remembers the time scale subscription, so whichever of Deinitialize and OnDestruction comes
    // first removes it and the other does nothing.
    _listensToTimeScale = true;
}

void PlayerAvatar::OnCreate() {
    _rigidbody = Object().GetComponent<Engine::Rigidbody>();
    // An animator already given through SetAnimator is kept.
    if (!_animator) _animator = Object().GetComponent<Engine::Animator>();
}

void PlayerAvatar::OnFirstFrame() { _aimDirection = _globalForward; }

void PlayerAvatar::Initialize() {
    _initializer->OnGameInitialized().Remove<&PlayerAvatar::Initialize>(this);
    for (StatusView* view : _statusViews) view->Initialize(_playerRunData->StatusesData());
    _initializer->OnDeinitialized().Add<&PlayerAvatar::Deinitialize>(this);
}

void PlayerAvatar::SpawnHealthBar() {
    _initializer->OnGameplayStarted().Remove<&PlayerAvatar::SpawnHealthBar>(this);
    _playerRunData->HealthData().OnDeath.Add<&PlayerAvatar::OnDeath>(this);
    if (_showOverHpBar && _characterViewFactory) _characterViewFactory->CreatePlayerCharacterView(_playerRunData->HealthData(), GetTransform());
}

void PlayerAvatar::Deinitialize() {
    _initializer->OnDeinitialized().Remove<&PlayerAvatar::Deinitialize>(this);
    if (_listensToTimeScale) _timeManager->OnChangeTimescale().Remove<&PlayerAvatar::ChangeAnimationSpeed>(this);
    _listensToTimeScale = false;
}

void PlayerAvatar::OnDestruction() {
    // The services outlive the scene's objects (the scope is kept until they are gone); the death
    // handler goes with the run's health model.
    if (_listensToTimeScale) _timeManager->OnChangeTimescale().Remove<&PlayerAvatar::ChangeAnimationSpeed>(this);
    _listensToTimeScale = false;
}

void PlayerAvatar::ChangeAnimationSpeed(float timeScale) {
    // Once the player is dead, time scale changes no longer touch the speed that OnDeath set.
    if (_animator && _playerRunData->HealthData().IsAlive()) _animator->SetSpeed(timeScale);
}

void PlayerAvatar::OnDeath() {
    if (!_animator) return;
    // Clears any slow-motion speed first, so the death animation is not played at it.
    _animator->SetSpeed(1.0f);
    _animator->SetTrigger(Dead);
    _animator->Update(0.0f);
}

void PlayerAvatar::SetMoveDirection(Engine::Vector2 value) {
    const Engine::Vector3 position = GetTransform().Position();
    float x = value.x;
    // Past a side margin the outward part of the move is dropped while z is kept, so the player
    // can still slide along the edge or come back in.
    if ((position.x < leftMargin && value.x <= 0.0f) || (position.x > rigthMargin && value.x >= 0.0f)) x = 0.0f;
    float z = value.y;
    if (value.y <= 0.0f && position.z < downMargin) z = 0.0f;
    _moveDirection = {x, 0.0f, z};
    // Measured after the margins are applied, so pushing straight into a side margin sends 0
    // rather than the stick's length.
    if (_animator) _animator->SetFloat(SPEED, glm::length(_moveDirection));
}

void PlayerAvatar::SetAimDirection(Engine::Vector2 value) {
    const Engine::Vector3 v = ClampVectorToMaxAngle({value.x, 0.0f, value.y});
    // An aim inside the cone keeps its input length, so with the default limit (0.05, 0.05), about
    // 0.07 long, counts as no aim and falls back to straight ahead.
    _aimDirection = glm::length(v) < MIN_AIM_LENGTH ? _globalForward : v;
}

void PlayerAvatar::SetAimDirectionFromDrag(Engine::Vector2 value) {
    // The drag is added to the current aim, so drags build up: from (0, 1), a drag of (0.5, 0)
    // gives (0.5, 1), normalised to about (0.45, 0.89).
    const Engine::Vector3 s{_aimDirection.x + value.x, _aimDirection.y, _aimDirection.z + value.y};
    _aimDirection = ClampVectorToMaxAngle(Normalized(s));
}

Engine::Vector3 PlayerAvatar::ClampVectorToMaxAngle(Engine::Vector3 input) const {
    if (glm::length2(input) < ZERO_INPUT_SQR) return Engine::Vector3(0.0f);
    const Engine::Vector3 dir = Normalized(input);
    const float root = std::sqrt(glm::length2(dir) * glm::length2(_globalForward));
    // Rounding can push the cosine slightly past 1, where acos gives NaN; the clamp prevents that.
    const float angle =
        root < 1e-15f ? 0.0f : std::acos(std::clamp(glm::dot(dir, _globalForward) / root, -1.0f, 1.0f)) * RAD_TO_DEG;
    // Within the cone the input comes back with its length unchanged, whereas a clamped one comes
    // back with unit length.
    if (angle <= _minimalAngle) return input;
    // With a limit of 80 degrees, an aim of (1, 0, 0) becomes about (0.98, 0, 0.17).
    return Normalized(RotateToward(_globalForward, dir, _minimalAngle * DEG_TO_RAD));
}

// Straight lines between the keys, which must be sorted by x; outside their range the first or
// last y is held.
float PlayerAvatar::DirectionCurve(float x) const {
    const auto& keys = _animationSynchro;
    if (keys.empty()) return 0.0f;
    if (x <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (x > keys[i].x) continue;
        // x is already known to be above the previous key and not above this one, so the divisor
        // is positive even when two keys share an x.
        const float t = (x - keys[i - 1].x) / (keys[i].x - keys[i - 1].x);
        return keys[i - 1].y + (keys[i].y - keys[i - 1].y) * t;
    }
    return keys.back().y;
}

void PlayerAvatar::EveryFixedStep() {
    // Not injected (a scene without the run's services): nothing to move for.
    if (!_gameSettings || !_playerRunData || _gameSettings->GamePaused()) return;
    // The move vector is not normalised here, so a half-pushed stick moves at half speed; its y is
    // 0, which also zeroes the vertical velocity.
    if (_rigidbody) _rigidbody->SetVelocity(_playerRunData->StatisticsData().MovementSpeed() * _moveDirection);
    if (_rotationBone) {
        // The bone turns at the same real-time pace in slow motion.
        const float scale = Engine::Time::TimeScale();
        // At time scale 0.5 a step of 0.02 counts as 0.04; a scale of 0 would divide by zero, so
        // the plain step is used.
        const float unscaledStep = scale > 0.0f ? Engine::Time::FixedDeltaTime() / scale : Engine::Time::FixedDeltaTime();
        // A drag can cancel the aim to zero, which has no look rotation; the bone then keeps its
        // present one.
        if (glm::length2(_aimDirection) > ZERO_INPUT_SQR) {
            const Engine::Quaternion target = Engine::LookRotation(_aimDirection, Engine::Vec3::Up);
            // Capped at 1 so that a long step lands on the target instead of overshooting; speed
            // 20 and step 0.02 give 0.4.
            const float t = std::min(1.0f, _rotationSpeed * unscaledStep);
            _rotationBone->SetRotation(Nlerp(_rotationBone->Rotation(), target, t));
        }
        if (_animator) {
            // The two sides are not mirror images: with the default straight curve, a forward x of
            // 0.5 gives 0.4, but -0.5 gives 0.08 - 0.4 = -0.32.
            const float f = _rotationBone->Forward().x / 1.25f;
            _animator->SetFloat(DIRECTION, f >= 0.0f ? DirectionCurve(f) : -0.2f * f - DirectionCurve(-f));
        }
    }
    _playerRunData->UpdatePosition(GetTransform().Position());
}

}  // namespace Game
