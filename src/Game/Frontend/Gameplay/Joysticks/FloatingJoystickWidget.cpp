/*
 * Turns finger or keyboard input into a 2D value and moves the base and knob pictures to match.
 * Both sources go through Press and Release, and _pointerId names the current holder: empty when
 * idle, -1 for the keyboard, otherwise the finger's id. A hold starts with the press-down event,
 * OnDrag or KeyboardMove then writes the value and raises the drag event, and Release clears the
 * state before the press-up event.
 */
#include "Game/Frontend/Gameplay/Joysticks/FloatingJoystickWidget.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UIRect.h"

namespace Game {

FloatingJoystickWidget::FloatingJoystickWidget(JoystickType type, float offset, float outputSubdivision_,
                                               Engine::UI::UIRect& joystickTransform, Engine::UI::UIRect& knobRect)
    : _type(type),
      _offset(offset),
      _joystickTransform(&joystickTransform),
      _knobRect(&knobRect),
      outputSubdivision(outputSubdivision_) {}

void FloatingJoystickWidget::OnCreate() {
    if (auto* base = _joystickTransform.Get()) {
        auto* group = base->Object().GetComponent<Engine::UI::CanvasGroup>();
        _baseGroup = group ? group : &base->Object().AddComponent<Engine::UI::CanvasGroup>();
        // The base is only a picture: presses belong to the widget's area.
        _baseGroup->SetBlocksRaycasts(false);
    }
    ShowHeld(false);
}

float FloatingJoystickWidget::MaxRadius() const {
    const auto* base = _joystickTransform.Get();
    return base ? REACH * base->Size().x : 0.0f;
}

void FloatingJoystickWidget::SetIdleOpacity(float opacity) {
    // Stored even when there is no group yet to receive it; OnCreate then applies it through
    // ShowHeld.
    _idleOpacity = opacity;
    ShowHeld(_isActive);
}

void FloatingJoystickWidget::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    if (_pointerId && !HeldByKeyboard()) return;
    // The keyboard's hold ends with its own press-up, so listeners get a matched pair before the
    // finger's press-down.
    if (HeldByKeyboard()) Release();
    Press(eventData.pointerId);
    auto* base = _joystickTransform.Get();
    auto* knob = _knobRect.Get();
    if (!base || !knob) return;
    // In a screen-space canvas a world position is a screen pixel.
    const float z = base->GetTransform().Position().z;
    base->GetTransform().SetPosition({eventData.position.x, eventData.position.y, z});
    knob->SetAnchoredPosition(Engine::Vector2(0.0f));
}

void FloatingJoystickWidget::OnDrag(const Engine::UI::PointerEventData& eventData) {
    if (_pointerId != eventData.pointerId) return;
    _value = Engine::Vector2(0.0f);
    auto* base = _joystickTransform.Get();
    auto* knob = _knobRect.Get();
    if (!base || !knob) return;
    Engine::Vector2 p(0.0f);
    if (!base->ScreenPointToLocal(eventData.position, p)) return;
    const float b = glm::length(p);
    // The test against zero keeps the division below valid when the dead zone is 0 and the finger
    // is exactly on the centre.
    if (b < _offset || b <= 0.0f) return;
    const Engine::Vector2 dir = p / b;
    const float maxRadius = MaxRadius();
    // With a base 300 wide the rim is at 90: a finger 120 away pulls the base 30 towards it and
    // leaves the knob at 90.
    if (b - maxRadius > 0.0f) base->SetAnchoredPosition(base->AnchoredPosition() + dir * (b - maxRadius));
    knob->SetAnchoredPosition(b <= maxRadius ? p : dir * maxRadius);
    // Measured before the base moved: a fast flick past the rim reads as a full deflection.
    _value = glm::clamp(p / outputSubdivision, Engine::Vector2(-1.0f), Engine::Vector2(1.0f));
    _onDragAction.Invoke();
}

void FloatingJoystickWidget::OnPointerUp(const Engine::UI::PointerEventData& eventData) {
    if (_pointerId != eventData.pointerId) return;
    Release();
}

void FloatingJoystickWidget::KeyboardPress() {
    if (_pointerId) return;
    Press(KEYBOARD_POINTER);
}

void FloatingJoystickWidget::KeyboardMove(Engine::Vector2 value) {
    if (!HeldByKeyboard()) return;
    OverrideValue(value);
    if (auto* knob = _knobRect.Get()) {
        // The reverse of OnDrag's division, capped at the rim: with outputSubdivision and radius
        // both 90, (1, 1) has length 127 and is shortened to about (64, 64).
        Engine::Vector2 shown = value * outputSubdivision;
        const float length = glm::length(shown);
        const float maxRadius = MaxRadius();
        if (length > maxRadius) shown *= maxRadius / length;
        knob->SetAnchoredPosition(shown);
    }
    _onDragAction.Invoke();
}

void FloatingJoystickWidget::KeyboardRelease() {
    if (HeldByKeyboard()) Release();
}

void FloatingJoystickWidget::OnDisable() {
    // An idle widget raises no press-up when it is disabled.
    if (_pointerId) Release();
}

void FloatingJoystickWidget::Press(int pointerId) {
    _pointerId = pointerId;
    _isActive = true;
    ShowHeld(true);
    _onPressDown.Invoke();
}

void FloatingJoystickWidget::Release() {
    // State is cleared before the event, so a listener that reads Value or IsActive sees an idle
    // joystick.
    _pointerId.reset();
    _isActive = false;
    _value = Engine::Vector2(0.0f);
    if (auto* knob = _knobRect.Get()) knob->SetAnchoredPosition(Engine::Vector2(0.0f));
    ShowHeld(false);
    _onPressUp.Invoke();
}

void FloatingJoystickWidget::ShowHeld(bool held) {
    if (auto* group = _baseGroup.Get()) group->SetAlpha(held ? 1.0f : _idleOpacity);
}

}  // namespace Game
