/*
 * Reads one finger's position relative to the widget's centre and publishes it as a unit
 * direction. A press claims _pointerId and runs the same path as a drag; moves and releases by
 * another pointer are dropped by the id check. Release, shared by pointer-up and disabling, resets
 * the state.
 */
#include "Game/Frontend/Gameplay/Joysticks/JoystickWidget.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/UIRect.h"

namespace Game {

JoystickWidget::JoystickWidget(JoystickType type, float offset, Engine::UI::UIRect& knobRect)
    : _type(type), _offset(offset), _knobRect(&knobRect) {}

float JoystickWidget::MaxRadius() const {
    const auto* rect = Object().GetComponent<Engine::UI::UIRect>();
    return rect ? 0.5f * rect->Size().x : 0.0f;
}

void JoystickWidget::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    if (_pointerId) return;
    _pointerId = eventData.pointerId;
    _isActive = true;
    // Run before the press-down event, so its listeners already find the direction; a drag event
    // may therefore come first.
    OnDrag(eventData);
    _onPressDown.Invoke();
}

void JoystickWidget::OnDrag(const Engine::UI::PointerEventData& eventData) {
    if (_pointerId != eventData.pointerId) return;
    _value = Engine::Vector2(0.0f);
    const auto* rect = Object().GetComponent<Engine::UI::UIRect>();
    Engine::Vector2 p(0.0f);
    if (rect && rect->ScreenPointToLocal(eventData.position, p)) {
        const float maxRadius = MaxRadius();
        const float length = glm::length(p);
        if (length > maxRadius) p *= maxRadius / length;
    }
    if (auto* knob = _knobRect.Get()) knob->SetAnchoredPosition(p);
    const float length = glm::length(p);
    if (length < _offset || length <= 0.0f) return;
    // The rim limit above only shortens p, so the direction survives it: (300, 400) gives (0.6,
    // 0.8).
    _value = p / length;
    _onDragAction.Invoke();
}

void JoystickWidget::OnPointerUp(const Engine::UI::PointerEventData& eventData) {
    if (_pointerId != eventData.pointerId) return;
    Release();
}

void JoystickWidget::OnDisable() {
    if (_pointerId) Release();
}

void JoystickWidget::Release() {
    _pointerId.reset();
    _isActive = false;
    _value = Engine::Vector2(0.0f);
    if (auto* knob = _knobRect.Get()) knob->SetAnchoredPosition(Engine::Vector2(0.0f));
    _onPressUp.Invoke();
}

}  // namespace Game
