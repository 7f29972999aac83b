/*
 * Tracks whether a control is pressed and usable, and shows it by tinting a target graphic.
 * Pointer events and SetInteractable change the state and then call RefreshTint, where disabled
 * ranks above pressed. The state of the canvas groups is resolved when needed, not stored.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UIDrawList.h"

namespace Engine::UI {

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) _pressed = false;
    RefreshTint(CanvasGroup::Resolve(Object()).interactable);
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::Resolve(Object()).interactable; }

Graphic* Selectable::TargetGraphic() const {
    // The search runs once even when it finds nothing. SetTargetGraphic sets the same flag, so an
    // explicit null stays null.
    if (!_target && !_targetSearched) {
        _target = Object().GetComponent<Graphic>();
        _targetSearched = true;
    }
    return _target;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _target = graphic;
    _targetSearched = true;
}

void Selectable::SetTints(const Color& normal, const Color& pressed, const Color& disabled) {
    _normal = normal;
    _pressedTint = pressed;
    _disabled = disabled;
}

void Selectable::RefreshTint(bool groupsInteractable) {
    Graphic* target = TargetGraphic();
    if (!target) return;
    if (!_interactable || !groupsInteractable)
        target->SetTint(_disabled);
    else
        target->SetTint(_pressed ? _pressedTint : _normal);
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    // IsInteractable has already checked the groups, so they need no second lookup.
    RefreshTint(true);
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // Cleared without asking IsInteractable, so a control whose group was disabled during the
    // press is still released.
    _pressed = false;
    RefreshTint(CanvasGroup::Resolve(Object()).interactable);
}

void Selectable::OnCreate() {
    TargetGraphic();
    MarkDrawListChanged();
}

void Selectable::OnDisable() { _pressed = false; }

void Selectable::OnDestruction() { MarkDrawListChanged(); }

}  // namespace Engine::UI
