/*
 * Looks on each frame for a press of Return or Space and passes it on as a click to the first
 * usable main button.
 */
#include "Game/Frontend/Gameplay/UI/GameOver/PanelKeyboard.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"

namespace Game {

Engine::UI::Button* PanelKeyboard::MainButton() const {
    // Null entries are skipped; with no usable button the key press does nothing.
    for (Engine::UI::Button* button : _buttons)
        if (button && button->Object().ActiveInHierarchy() && button->IsInteractable()) return button;
    return nullptr;
}

void PanelKeyboard::EveryFrame() {
    Engine::Input* input = Engine::Input::Current();
    if (!input || !(input->GetKeyDown(Engine::Key::Return) || input->GetKeyDown(Engine::Key::Space))) return;
    if (Engine::UI::Button* button = MainButton()) button->Click();
}

}  // namespace Game
