#pragma once

namespace Engine {
class SceneObject;
}

namespace Game {

struct AimJoystickConfig;
struct MoveJoystickConfig;
class FloatingJoystickWidget;
class JoystickWidget;

// Builds the two joysticks under a UI parent (a screen-space canvas or a panel covering it), so
// the scene assembly only chooses where they go.
class JoystickBuilder {
public:
    // The floating move joystick over its touch area, with the keyboard driver when asked for.
    static FloatingJoystickWidget& BuildMove(Engine::SceneObject& parent, const MoveJoystickConfig& data);
    // The fixed aim joystick.
    static JoystickWidget& BuildAim(Engine::SceneObject& parent, const AimJoystickConfig& data);
};

}  // namespace Game
