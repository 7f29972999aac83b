#pragma once

#include "Engine/Core/Component.h"

namespace Game {

class FloatingJoystickWidget;

// Drives the move joystick from the keyboard axes ("Horizontal", "Vertical": arrows and WASD) on a
// desktop. It only ever lets go of a hold it made itself, so a finger on the joystick is never
// released by idle keys, and a finger that lands while keys are held takes over.
class DebugMovement : public Engine::Component {
public:
    explicit DebugMovement(FloatingJoystickWidget& joystick);

protected:
    void EveryFrame() override;

private:
    Engine::Ref<FloatingJoystickWidget> _joystick;
};

}  // namespace Game
