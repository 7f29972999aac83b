#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Game/Backend/Gameplay/Configs/Input/InputConfig.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Engine::UI {
class UIRect;
}

namespace Game {

// An on-screen crosshair moved by drag steps; its value is the floor point under it. It stays
// inside limits that are shares of its parent rectangle's half size: more room above the centre
// than below, since the enemies come from the top of the screen.
class CrossHairView : public Engine::Component {
public:
    CrossHairView(Engine::UI::UIRect& crossHair, Engine::Camera& camera, Engine::SceneObject& player,
                  const CrossHairConfig& data);

    const Engine::Vector3& Value() const { return _value; }
    // Back to the parent's origin; the value keeps the point of the last move.
    void ResetPosition();
    // Moves by a drag step. The step is in half-screen units and the move in canvas units, so the
    // crosshair covers the same share of the screen on every screen size.
    void Move(Engine::Vector2 delta);
    // The floor point under the crosshair now.
    Engine::Vector3 GetPosition() const;

private:
    Engine::Ref<Engine::UI::UIRect> _crossHair;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::SceneObject> _player;
    float _senitivity;
    Engine::Vector3 _value{0.0f};
    float screenLimitX;
    float screenLimitTopY;
    float screenLimitBottomY;
    float _senitivityY;
    bool _reportedNoParent = false;
};

}  // namespace Game
