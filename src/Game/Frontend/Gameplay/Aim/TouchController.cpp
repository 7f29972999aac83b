/*
 * Follows one finger with a marker and reports the floor point under it. Press and drag both go
 * through Follow, which moves the marker first and projects from where it ends up; their events
 * fire only when there is a player to project against. Lifting the finger or disabling the surface
 * frees the pointer id before OnPressUp, so listeners already see IsActive as false.
 */
#include "Game/Frontend/Gameplay/Aim/TouchController.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/UIRect.h"
#include "Game/Frontend/Gameplay/Aim/FloorProjection.h"

namespace Game {

TouchController::TouchController(Engine::UI::UIRect& marker, Engine::Camera& camera, Engine::SceneObject& player)
    : _rectTransform(&marker), _camera(&camera), _player(&player) {}

bool TouchController::Follow(Engine::Vector2 screenPosition) {
    Engine::Vector2 at = screenPosition;
    if (auto* marker = _rectTransform.Get()) {
        Engine::Transform& t = marker->GetTransform();
        t.SetPosition({screenPosition.x, screenPosition.y, t.Position().z});
        // In a screen-space canvas the marker's world position is its screen pixel.
        at = Engine::Vector2(t.Position());
    }
    // The marker has moved by now even if the player is gone; the old value then stays.
    Engine::SceneObject* player = _player.Get();
    if (!player) return false;
    _value = FloorProjection::FloorPoint(_camera.Get(), at, player->GetTransform());
    return true;
}

void TouchController::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    if (_pointerId) return;
    _pointerId = eventData.pointerId;
    if (Follow(eventData.position)) OnPressDown.Invoke(_value);
}

void TouchController::OnDrag(const Engine::UI::PointerEventData& eventData) {
    if (_pointerId != eventData.pointerId) return;
    if (Follow(eventData.position)) OnDragAction.Invoke(_value);
}

void TouchController::OnPointerUp(const Engine::UI::PointerEventData& eventData) {
    if (_pointerId != eventData.pointerId) return;
    _pointerId.reset();
    OnPressUp.Invoke();
}

void TouchController::OnDisable() {
    if (!_pointerId) return;
    _pointerId.reset();
    OnPressUp.Invoke();
}

}  // namespace Game
