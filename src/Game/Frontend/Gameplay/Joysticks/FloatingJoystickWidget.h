#pragma once

#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/UI/PointerHandlers.h"
#include "Game/Frontend/Gameplay/Joysticks/IJoystick.h"

namespace Engine::UI {
class CanvasGroup;
class UIRect;
}  // namespace Engine::UI

namespace Game {

// A joystick whose base jumps to where the finger lands inside the widget's area and follows a
// finger that leaves its rim. Its value grows with the deflection: the knob's offset divided by
// `outputSubdivision`, each component clamped to [-1, 1]; zero inside the dead zone. The knob
// reaches 0.3 of the base's width from its centre.
// One finger at a time; the keyboard can hold it too (see DebugMovement), and a finger that lands
// while the keyboard holds it takes over.
class FloatingJoystickWidget : public Engine::Component,
                               public IJoystick,
                               public Engine::UI::IPointerDownHandler,
                               public Engine::UI::IDragHandler,
                               public Engine::UI::IPointerUpHandler {
public:
    static constexpr float REACH = 0.3f;

    FloatingJoystickWidget(JoystickType type, float offset, float outputSubdivision, Engine::UI::UIRect& joystickTransform,
                           Engine::UI::UIRect& knobRect);

    Engine::Event<>& OnPressUp() override { return _onPressUp; }
    Engine::Event<>& OnPressDown() override { return _onPressDown; }
    Engine::Event<>& OnDragAction() override { return _onDragAction; }
    JoystickType Type() const override { return _type; }
    bool IsActive() const override { return _isActive; }
    Engine::Vector2 Value() const override { return _value; }

    // Sets the value directly (for callers outside the widgets).
    void OverrideValue(Engine::Vector2 direction) { _value = direction; }
    float MaxRadius() const;
    // The base's opacity while nothing holds it (1 while held).
    void SetIdleOpacity(float opacity);

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

    // The keyboard holds the joystick where its base is; a finger never is released by it.
    bool HeldByKeyboard() const { return _pointerId == KEYBOARD_POINTER; }
    void KeyboardPress();
    // Writes the keys' value and shows it on the knob.
    void KeyboardMove(Engine::Vector2 value);
    void KeyboardRelease();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    static constexpr int KEYBOARD_POINTER = -1;

    void Press(int pointerId);
    void Release();
    void ShowHeld(bool held);

    Engine::Event<> _onPressUp, _onPressDown, _onDragAction;
    JoystickType _type;
    float _offset;
    Engine::Ref<Engine::UI::UIRect> _joystickTransform;
    Engine::Ref<Engine::UI::UIRect> _knobRect;
    bool _isActive = false;
    Engine::Vector2 _value{0.0f};
    float outputSubdivision;
    float _idleOpacity = 1.0f;
    Engine::Ref<Engine::UI::CanvasGroup> _baseGroup;
    std::optional<int> _pointerId;
};

}  // namespace Game
