#pragma once

#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/UI/PointerHandlers.h"
#include "Game/Frontend/Gameplay/Joysticks/IJoystick.h"

namespace Engine::UI {
class UIRect;
}

namespace Game {

// A joystick fixed on the screen. Its value is the unit direction from the widget's centre to the
// finger (the size of the deflection is not passed on), zero inside the dead zone. The knob
// follows the finger up to the rim: half the widget's width.
// One finger at a time: while it is held, other pointers that land on it are ignored.
class JoystickWidget : public Engine::Component,
                       public IJoystick,
                       public Engine::UI::IPointerDownHandler,
                       public Engine::UI::IDragHandler,
                       public Engine::UI::IPointerUpHandler {
public:
    JoystickWidget(JoystickType type, float offset, Engine::UI::UIRect& knobRect);

    Engine::Event<>& OnPressUp() override { return _onPressUp; }
    Engine::Event<>& OnPressDown() override { return _onPressDown; }
    Engine::Event<>& OnDragAction() override { return _onDragAction; }
    JoystickType Type() const override { return _type; }
    bool IsActive() const override { return _isActive; }
    Engine::Vector2 Value() const override { return _value; }

    float DeadZone() const { return _offset; }
    // Half the widget's width, from its current rectangle.
    float MaxRadius() const;

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

protected:
    // A joystick hidden under a held finger (the scheme changed) lets go, so no stale value stays.
    void OnDisable() override;

private:
    void Release();

    Engine::Event<> _onPressDown, _onPressUp, _onDragAction;
    JoystickType _type;
    float _offset;
    Engine::Ref<Engine::UI::UIRect> _knobRect;
    bool _isActive = false;
    Engine::Vector2 _value{0.0f};
    std::optional<int> _pointerId;
};

}  // namespace Game
