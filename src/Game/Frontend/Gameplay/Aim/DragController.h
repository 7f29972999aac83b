#pragma once

#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Events/Event.h"
#include "Engine/UI/PointerHandlers.h"

namespace Game {

// A drag surface. Its value is the last drag step in half-screen units (a drag across half the
// screen's width gives 1 in x; z is always 0), kept until the reader consumes it with Clean() or
// the finger lifts. One finger at a time: other pointers on the surface are ignored.
class DragController : public Engine::Component,
                       public Engine::UI::IPointerDownHandler,
                       public Engine::UI::IDragHandler,
                       public Engine::UI::IPointerUpHandler {
public:
    Engine::Event<> OnPressUp;
    Engine::Event<> OnPressDown;
    Engine::Event<> OnDragAction;

    const Engine::Vector3& Value() const { return _value; }
    bool IsActive() const { return _isActive; }
    // A value arrived that the reader has not consumed.
    bool IsDirty() const { return _isDirty; }
    void Clean() { _isDirty = false; }

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    // The screen in pixels, as the UI routes pointers over it.
    Engine::Vector2 ScreenSize() const;
    void Release();

    Engine::Vector2 _lastTouchPosition{0.0f};
    Engine::Vector3 _value{0.0f};
    bool _isActive = false;
    bool _isDirty = false;
    std::optional<int> _pointerId;
};

}  // namespace Game
