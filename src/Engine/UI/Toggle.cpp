/*
 * Holds an on/off state that clicks and both setters change through Set, which also switches the
 * check graphic.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/UI/Graphic.h"

namespace Engine::UI {

void Toggle::Set(bool on, bool notify) {
    const bool changed = on != _isOn;
    _isOn = on;
    if (Graphic* check = _check.Get()) check->SetEnabled(_isOn);
    // Comes last, so listeners find the state stored and the check graphic already switched.
    if (changed && notify) OnValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _check = Ref<Graphic>(graphic);
    if (graphic) graphic->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

}  // namespace Engine::UI
