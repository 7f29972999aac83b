/*
 * Turns desk key presses into calls on the aim mode menu; a frame without the menu or the input
 * system is skipped.
 */
#include "Game/Frontend/Gameplay/Player/ControlSchemeKeys.h"

#include "Engine/Input/Input.h"
#include "Game/Frontend/Gameplay/Player/AimModeChangerView.h"

namespace Game {

ControlSchemeKeys::ControlSchemeKeys(AimModeChangerView& view) : _view(&view) {}

void ControlSchemeKeys::EveryFrame() {
    AimModeChangerView* view = _view.Get();
    Engine::Input* input = Engine::Input::Current();
    if (!view || !input) return;
    if (input->GetKeyDown(Engine::Key::Tab)) view->CycleMode();
    constexpr Engine::Key DIGITS[] = {Engine::Key::Digit1, Engine::Key::Digit2, Engine::Key::Digit3, Engine::Key::Digit4};
    // The index is cast straight to ControlType, so DIGITS must follow the enum's order: Digit3
    // gives i = 2.
    for (int i = 0; i < CONTROL_TYPE_COUNT; ++i)
        if (input->GetKeyDown(DIGITS[i])) view->SetMode(static_cast<ControlType>(i));
}

}  // namespace Game
