/*
 * Routes pointer and code clicks through one gate before OnClick listeners run.
 */
#include "Engine/UI/Button.h"

namespace Engine::UI {

void Button::OnPointerClick(const PointerEventData&) { Click(); }

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    OnClick.Invoke();
}

}  // namespace Engine::UI
