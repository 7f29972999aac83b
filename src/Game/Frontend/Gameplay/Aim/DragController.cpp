/*
 * Turns one finger's pointer events into steps that a reader can poll or hear of through events. A
 * press stores the finger's id and starting point, an accepted drag measures from the previous
 * position, and Release ends the press for both a lifted finger and a disabled surface. State is
 * updated before each event fires, so listeners read the new value.
 */
#include "Game/Frontend/Gameplay/Aim/DragController.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/UISystem.h"

namespace Game {

Engine::Vector2 DragController::ScreenSize() const {
    if (const auto* ui = GetRuntime().GetSystem<Engine::UI::UISystem>()) return ui->ScreenSize();
    return {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
}

void DragController::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    if (_pointerId) return;
    _pointerId = eventData.pointerId;
    _isActive = true;
    _lastTouchPosition = eventData.position;
    _value = Engine::Vector3(0.0f);
    _isDirty = true;
    OnPressDown.Invoke();
}

void DragController::OnDrag(const Engine::UI::PointerEventData& eventData) {
    // An empty _pointerId equals no id, so drags without a press are dropped too.
    if (_pointerId != eventData.pointerId) return;
    // Whole-pixel halves, as the screen size is counted in pixels.
    const Engine::Vector2 size = ScreenSize();
    const int halfWidth = static_cast<int>(size.x) / 2;
    const int halfHeight = static_cast<int>(size.y) / 2;
    if (halfWidth <= 0 || halfHeight <= 0) return;
    const Engine::Vector2 step = eventData.position - _lastTouchPosition;
    // On a screen 1080 pixels wide, a move of 54 pixels gives 54 / 540 = 0.1.
    _value = {step.x / static_cast<float>(halfWidth), step.y / static_cast<float>(halfHeight), 0.0f};
    _lastTouchPosition = eventData.position;
    _isDirty = true;
    OnDragAction.Invoke();
}

void DragController::OnPointerUp(const Engine::UI::PointerEventData& eventData) {
    if (_pointerId != eventData.pointerId) return;
    Release();
}

void DragController::OnDisable() {
    if (_pointerId) Release();
}

void DragController::Release() {
    _pointerId.reset();
    _isActive = false;
    _isDirty = false;
    _value = Engine::Vector3(0.0f);
    OnPressUp.Invoke();
}

}  // namespace Game
