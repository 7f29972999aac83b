/*
 * Eases a button's scale each frame towards a target picked from its press, hover and focus state.
 */
#include "Game/Frontend/Meta/Widgets/ButtonFeedback.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UISystem.h"

namespace Game {

bool ButtonFeedback::Hovered() const {
    if (!_button) return false;
    Engine::Input* input = Engine::Input::Current();
    Engine::UI::UISystem* ui = Engine::UI::UISystem::Current();
    // Without a mouse (a touch screen, the autoplay) nothing hovers, and the look-ups (the
    // interactable one walks the button's groups) are skipped.
    if (!input || !ui || !input->HasMouse() || !_button->IsInteractable()) return false;
    // The hit may be a child such as the label, so its parents are searched for the button.
    Engine::UI::Graphic* hit = ui->Raycast(input->MousePosition());
    for (const Engine::Transform* t = hit ? &hit->Object().GetTransform() : nullptr; t; t = t->Parent())
        if (&t->Object() == &_button->Object()) return true;
    return false;
}

float ButtonFeedback::TargetScale() const {
    // Press is tested first, so it wins over the hover that usually accompanies it.
    if (_button && _button->IsPressed() && _button->IsInteractable()) return _scales.press;
    if (Hovered() || (_focused && _button && _button->IsInteractable())) return _scales.hover;
    return 1.0f;
}

void ButtonFeedback::EveryFrame() {
    if (_label && _button) _label->SetAlpha(_button->Interactable() ? 1.0f : DISABLED_LABEL_ALPHA);
    const float target = TargetScale();
    const float current = GetTransform().LocalScale().x;
    // Each frame covers a fraction of the remaining gap: 0.016 s with seconds 0.08 gives 0.2,
    // taking 1.0 towards 1.06 to 1.012. The cap at 1 prevents overshoot on long frames, and zero
    // seconds jumps straight to the target.
    const float t = _scales.seconds > 0.0f ? std::min(1.0f, Engine::Time::UnscaledDeltaTime() / _scales.seconds) : 1.0f;
    const float next = current + (target - current) * t;
    if (next != current) GetTransform().SetLocalScale(Engine::Vector3(next, next, 1.0f));
}

}  // namespace Game
