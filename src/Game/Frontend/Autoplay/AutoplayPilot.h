#pragma once

#include "Engine/Core/Math.h"

namespace Engine {
class Camera;
class Input;
class Scene;
namespace UI {
class Canvas;
class UIRect;
}  // namespace UI
}  // namespace Engine

namespace Game {

class ExpPool;
class IEnemyTeam;
class PlayerAvatar;
class PlayerController;
class ProjectilePoolsManager;

// The autoplay's hands: each frame it looks at the field as a player sees it (where the enemies,
// shots and gems are) and moves two fingers over the screen through the input system: one on the
// move joystick to dodge and collect, one on the aim widget of the current control scheme to
// turn the gun toward the nearest enemy.
class AutoplayPilot {
public:
    // Finds the avatar, the widgets and the camera of a freshly built combat scene; false when
    // the scene lacks them (then Steer does nothing).
    bool Bind(Engine::Scene& scene, Engine::Input& input, IEnemyTeam& team);
    void Unbind();
    void Steer();
    // Takes both fingers off the screen (they land again on the next Steer).
    void LiftFingers();

private:
    struct Finger {
        int id = 0;
        bool down = false;
        Engine::Vector2 at{0.0f};
        Engine::Vector2 anchor{0.0f};
    };

    Engine::Vector3 ChooseMove(Engine::Vector3 player) const;
    bool ChooseTarget(Engine::Vector3 player, Engine::Vector3& target) const;
    void DriveMove(Engine::Vector3 direction);
    void DriveAim(Engine::Vector3 player, Engine::Vector3 desired);
    void DriveDrag(Engine::Vector3 desired, bool liftWhenAimed);
    void Press(Finger& finger, Engine::Vector2 at);
    void MoveTo(Finger& finger, Engine::Vector2 at);
    void Lift(Finger& finger);
    Engine::Vector2 ScreenSize() const;

    Engine::Input* _input = nullptr;
    IEnemyTeam* _team = nullptr;
    PlayerAvatar* _avatar = nullptr;
    PlayerController* _controller = nullptr;
    ExpPool* _pickups = nullptr;
    ProjectilePoolsManager* _projectiles = nullptr;
    Engine::UI::Canvas* _canvas = nullptr;
    Engine::UI::UIRect* _moveArea = nullptr;
    Engine::UI::UIRect* _aimJoystick = nullptr;
    Finger _move{11};
    Finger _aim{12};
    float _homeZ = 1.0f;
};

}  // namespace Game
