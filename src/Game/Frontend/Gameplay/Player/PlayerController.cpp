/*
 * Translates the active aim scheme into calls on the avatar in each fixed step. Joystick, touch
 * and crosshair schemes produce an absolute direction through GetAimVector, which remembers the
 * last one for when its source is idle or absent. The drag scheme instead sends changes that the
 * avatar adds to its own aim. Both scheme setters raise the same change event.
 */
#include "Game/Frontend/Gameplay/Player/PlayerController.h"

#include "Engine/Core/SceneObject.h"
#include "Game/Frontend/Gameplay/Aim/CrossHairView.h"
#include "Game/Frontend/Gameplay/Aim/DragController.h"
#include "Game/Frontend/Gameplay/Aim/TouchController.h"
#include "Game/Frontend/Gameplay/Joysticks/IJoystick.h"
#include "Game/Frontend/Gameplay/Player/JoysticksController.h"
#include "Game/Frontend/Gameplay/Player/PlayerAvatar.h"

namespace Game {
namespace {

constexpr float MIN_DISTANCE = 0.00001f;

}  // namespace

PlayerController::PlayerController(Sources sources, ControlType controlType, float dragSensitivity)
    : _joysticksController(sources.joysticksController),
      _playerAvatar(sources.playerAvatar),
      _controlType(controlType),
      _touchController(sources.touchController),
      _dragController(sources.dragController),
      _dragSensitivity(dragSensitivity),
      _crosshairView(sources.crosshairView) {}

void PlayerController::OnFirstFrame() {
    JoysticksController* joysticks = _joysticksController.Get();
    if (!joysticks) return;
    // Asking JoystickExist first avoids the warning GetJoystick logs on a miss; a missing joystick
    // is allowed and leaves the pointer null.
    if (joysticks->JoystickExist(JoystickType::PlayerMove)) _moveJoystick = joysticks->GetJoystick(JoystickType::PlayerMove);
    if (joysticks->JoystickExist(JoystickType::PlayerAim)) _aimJoystick = joysticks->GetJoystick(JoystickType::PlayerAim);
}

void PlayerController::SetControlTypeField(ControlType controlType) {
    _controlType = controlType;
    _onControlTypeChanged.Invoke(controlType);
}

void PlayerController::ChangeControlType(ControlType controlType) {
    _controlType = controlType;
    if (controlType == ControlType::DragCrosshair) {
        if (CrossHairView* crosshair = _crosshairView.Get()) {
            crosshair->ResetPosition();
            // Refreshes the remembered aim along with the crosshair, so it does not keep the
            // direction of the previous scheme.
            _lastAimDirection = DirectionTo(crosshair->Value());
        }
    }
    _onControlTypeChanged.Invoke(controlType);
}

Engine::Vector2 PlayerController::GetMoveVector() const {
    return _moveJoystick ? _moveJoystick->Value() : Engine::Vector2(0.0f);
}

Engine::Vector2 PlayerController::DirectionTo(const Engine::Vector3& point) const {
    PlayerAvatar* avatar = _playerAvatar.Get();
    if (!avatar) return Engine::Vector2(0.0f);
    const Engine::Vector3 d = point - avatar->GetTransform().Position();
    const float length = glm::length(d);
    // Dividing by the 3-D length makes height shorten the result: an offset of (3, 0, 4) gives
    // (0.6, 0.8), while (3, 12, 4) gives about (0.23, 0.31).
    return length > MIN_DISTANCE ? Engine::Vector2(d.x, d.z) / length : Engine::Vector2(0.0f);
}

Engine::Vector2 PlayerController::GetAimVector() {
    switch (_controlType) {
        case ControlType::Joystick:
            // Without an aim joystick the aim stays where it was.
            if (_aimJoystick && _aimJoystick->IsActive()) _lastAimDirection = _aimJoystick->Value();
            break;
        case ControlType::DragCrosshair:
            if (CrossHairView* crosshair = _crosshairView.Get()) {
                // The crosshair is moved before its position is read, so this step's aim already
                // includes the drag.
                if (DragController* drag = _dragController.Get()) crosshair->Move({drag->Value().x, drag->Value().y});
                _lastAimDirection = DirectionTo(crosshair->Value());
            }
            break;
        case ControlType::Touch:
            if (TouchController* touch = _touchController.Get()) _lastAimDirection = DirectionTo(touch->Value());
            break;
        // EveryFixedStep handles this scheme itself; a direct call just gets the last remembered
        // aim.
        case ControlType::Drag: break;
    }
    return _lastAimDirection;
}

void PlayerController::EveryFixedStep() {
    PlayerAvatar* avatar = _playerAvatar.Get();
    if (!avatar) return;
    avatar->SetMoveDirection(GetMoveVector());
    if (_controlType == ControlType::Drag) {
        DragController* drag = _dragController.Get();
        if (drag && drag->IsActive() && drag->IsDirty()) {
            avatar->SetAimDirectionFromDrag(Engine::Vector2(drag->Value().x, drag->Value().y) * _dragSensitivity);
            // Marks the drag as used, so the same change is not added to the aim again on the next
            // step.
            drag->Clean();
        }
        return;
    }
    // Sent even when the source is idle, as the avatar replaces its aim with the remembered
    // direction.
    avatar->SetAimDirection(GetAimVector());
}

}  // namespace Game
