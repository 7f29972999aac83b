#pragma once

namespace Engine {
class Camera;
class Scene;
class SceneObject;
}  // namespace Engine

namespace Game {

struct InputConfig;
struct PlayerConfig;
class PlayerAvatar;
class PlayerController;
class AimModeChangerView;

// The controls of the avatar on their own screen-space canvas: the drag and touch surfaces at the
// back, the move joystick over them, the aim joystick on top, the crosshair, then the aim scheme
// menu; and the controllers that read them (JoysticksController, PlayerController, the menu view
// with its keys). Without a camera the touch surface and the crosshair (which project onto the
// floor) are left out, and so are their schemes' widgets.
class PlayerInputBuilder {
public:
    struct Parts {
        Engine::SceneObject* canvas = nullptr;
        PlayerController* controller = nullptr;
        AimModeChangerView* modeView = nullptr;
    };

    static Parts Build(Engine::Scene& scene, const InputConfig& input, const PlayerConfig& data, PlayerAvatar& avatar,
                       Engine::Camera* camera);
};

}  // namespace Game
