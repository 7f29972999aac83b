#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectBase.h"
#include "Engine/Events/Event.h"
#include "Game/Backend/Gameplay/Configs/Player/ControlType.h"

namespace Game {

class CrossHairView;
class DragController;
class IJoystick;
class JoysticksController;
class PlayerAvatar;
class TouchController;

// Reads the input widgets every physics step, by the current aim scheme, and hands the avatar a
// move vector (always the move joystick) and an aim vector.
class PlayerController : public Engine::Component {
public:
    struct Sources {
        JoysticksController* joysticksController = nullptr;
        PlayerAvatar* playerAvatar = nullptr;
        TouchController* touchController = nullptr;
        DragController* dragController = nullptr;
        CrossHairView* crosshairView = nullptr;
    };

    PlayerController(Sources sources, ControlType controlType, float dragSensitivity);

    ControlType CurrentControlType() const { return _controlType; }
    float DragSensitivity() const { return _dragSensitivity; }
    // Sets the scheme; the crosshair scheme starts from the crosshair's centre.
    void ChangeControlType(ControlType controlType);
    // The mode menu writes the scheme directly for the schemes that need no reset.
    void SetControlTypeField(ControlType controlType);
    Engine::Event<ControlType>& OnControlTypeChanged() { return _onControlTypeChanged; }

    Engine::Vector2 GetMoveVector() const;
    Engine::Vector2 GetAimVector();

protected:
    void OnFirstFrame() override;
    void EveryFixedStep() override;

private:
    // (d.x, d.z) of `point` - avatar over the 3-D length, or zero when the point is on the avatar.
    Engine::Vector2 DirectionTo(const Engine::Vector3& point) const;

    Engine::Ref<JoysticksController> _joysticksController;
    Engine::Ref<PlayerAvatar> _playerAvatar;
    ControlType _controlType;
    Engine::Ref<TouchController> _touchController;
    Engine::Ref<DragController> _dragController;
    float _dragSensitivity;
    Engine::Vector2 _lastAimDirection{0.0f, 1.0f};
    Engine::Ref<CrossHairView> _crosshairView;
    IJoystick* _moveJoystick = nullptr;
    IJoystick* _aimJoystick = nullptr;
    Engine::Event<ControlType> _onControlTypeChanged;
};

}  // namespace Game
