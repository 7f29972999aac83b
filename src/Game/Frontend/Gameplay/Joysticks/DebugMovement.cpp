#include "Game/Frontend/Gameplay/Joysticks/DebugMovement.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Game/Frontend/Gameplay/Joysticks/FloatingJoystickWidget.h"

namespace Game {

DebugMovement::DebugMovement(FloatingJoystickWidget& joystick) : _joystick(&joystick) {}

void DebugMovement::EveryFrame() {
    FloatingJoystickWidget* joystick = _joystick.Get();
    const Engine::Input* input = GetRuntime().GetSystem<Engine::Input>();
    if (!joystick || !input) return;
    const Engine::Vector2 axes{input->GetAxis("Horizontal"), input->GetAxis("Vertical")};
    if (glm::length2(axes) < 9.9999994e-11f) {
        joystick->KeyboardRelease();
        return;
    }
    // Pressed and moved in the same frame, so the keys reach the value without a frame's delay.
    if (!joystick->IsActive()) joystick->KeyboardPress();
    joystick->KeyboardMove(axes);
}

}  // namespace Game
