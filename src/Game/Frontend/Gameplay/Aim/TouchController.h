#pragma once

#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Events/Event.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Engine::UI {
class UIRect;
}

namespace Game {

// A touch surface: a marker follows the finger and the value is the floor point under it (see
// FloorProjection). The value keeps the last point after the finger lifts. One finger at a time.
class TouchController : public Engine::Component,
                        public Engine::UI::IPointerDownHandler,
                        public Engine::UI::IDragHandler,
                        public Engine::UI::IPointerUpHandler {
public:
    TouchController(Engine::UI::UIRect& marker, Engine::Camera& camera, Engine::SceneObject& player);

    Engine::Event<> OnPressUp;
    Engine::Event<Engine::Vector3> OnPressDown;
    Engine::Event<Engine::Vector3> OnDragAction;

    const Engine::Vector3& Value() const { return _value; }
    bool IsActive() const { return _pointerId.has_value(); }

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    // Moves the marker to the finger and reads the floor under it; false when the player is gone.
    bool Follow(Engine::Vector2 screenPosition);

    Engine::Ref<Engine::UI::UIRect> _rectTransform;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::SceneObject> _player;
    Engine::Vector3 _value{0.0f};
    std::optional<int> _pointerId;
};

}  // namespace Game
