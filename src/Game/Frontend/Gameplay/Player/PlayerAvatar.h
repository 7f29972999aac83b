#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/DependencyInjection/Resolver.h"
// What Construct asks for, complete, so any scene or test can add the avatar.
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Backend/ITimeManager.h"
#include "Game/Frontend/Gameplay/UI/ICharacterViewFactory.h"
#include "Game/Utilities/IInitializer.h"

namespace Engine {
class Animator;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace Game {

class StatusView;
struct AvatarConfig;

// The player character: moves inside its margins, turns its aiming bone toward the aim, reports
// its position to the run model and plays its death. It reads no input: PlayerController hands it
// a move and an aim vector every physics step. The aim never leaves a cone of `minimalAngle`
// degrees around the global forward (straight up the lanes).
class PlayerAvatar : public Engine::Component {
public:
    static const int Dead;
    static constexpr float ZERO_INPUT_SQR = 9.9999994e-11f;
    static constexpr float MIN_AIM_LENGTH = 0.1f;

    PlayerAvatar();
    explicit PlayerAvatar(const AvatarConfig& config);

    // Without a character view factory in the scope the avatar shows no hit-point bar.
    void Construct(IInitializer& initializer, IPlayerRunData& playerRunData,
                   Engine::Optional<ICharacterViewFactory> characterViewFactory, IGameSettings& gameSettings,
                   ITimeManager& timeManager);

    // Whether a floating hit-point bar is shown over the character (scene data).
    bool ShowOverHpBar() const { return _showOverHpBar; }
    void SetShowOverHpBar(bool value) { _showOverHpBar = value; }

    // The bone that turns toward the aim (the gun sits under it) and the animator; both optional.
    void SetRotationBone(Engine::Transform& bone) { _rotationBone = &bone; }
    Engine::Transform* RotationBone() const { return _rotationBone; }
    void SetAnimator(Engine::Animator* animator) { _animator = animator; }
    void AddStatusView(StatusView& view) { _statusViews.push_back(&view); }

    void SetMoveDirection(Engine::Vector2 value);
    void SetAimDirection(Engine::Vector2 value);
    void SetAimDirectionFromDrag(Engine::Vector2 value);
    Engine::Vector3 ClampVectorToMaxAngle(Engine::Vector3 input) const;

    const Engine::Vector3& MoveDirection() const { return _moveDirection; }
    const Engine::Vector3& AimDirection() const { return _aimDirection; }
    const Engine::Vector3& GlobalForward() const { return _globalForward; }

    void Initialize();
    void Deinitialize();
    void SpawnHealthBar();
    void ChangeAnimationSpeed(float timeScale);
    void OnDeath();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void EveryFixedStep() override;
    void OnDestruction() override;

private:
    float DirectionCurve(float x) const;

    std::vector<StatusView*> _statusViews;
    float _rotationSpeed = 20.0f;
    Engine::Animator* _animator = nullptr;
    Engine::Transform* _rotationBone = nullptr;
    Engine::Rigidbody* _rigidbody = nullptr;
    Engine::Vector3 _globalForward{0.0f, 0.0f, 1.0f};
    float _minimalAngle = 80.0f;
    bool _showOverHpBar = false;
    std::vector<Engine::Vector2> _animationSynchro{{0.0f, 0.0f}, {1.0f, 1.0f}};
    float leftMargin = -1e9f;
    float rigthMargin = 1e9f;
    float downMargin = -1e9f;
    Engine::Vector3 _moveDirection{0.0f};
    Engine::Vector3 _aimDirection{0.0f, 0.0f, 1.0f};
    IPlayerRunData* _playerRunData = nullptr;
    ICharacterViewFactory* _characterViewFactory = nullptr;
    IInitializer* _initializer = nullptr;
    IGameSettings* _gameSettings = nullptr;
    ITimeManager* _timeManager = nullptr;
    bool _listensToTimeScale = false;
};

}  // namespace Game
