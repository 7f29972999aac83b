/*
 * Turns key presses into clicks on the menu's buttons. EveryFrame first settles which layer is in
 * front, then handles at most one key, then redraws the focus marks. _focus is an index into the
 * current Layer, so it is reset when the layer changes, and whether a button is usable is checked
 * again at each use.
 */
#include "Game/Frontend/Meta/MainMenu/MenuKeyboard.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Game/Frontend/Meta/MetaStatistics/UpgradeWindowView.h"
#include "Game/Frontend/Meta/Widgets/ButtonFeedback.h"

namespace Game {

using Engine::Key;

const std::vector<Engine::UI::Button*>& MenuKeyboard::Layer() const {
    return _windowLayer ? _widgets.windowButtons : _widgets.menuButtons;
}

// Covers null, hidden and non-interactable buttons, so callers may pass list entries unchecked.
bool MenuKeyboard::Usable(const Engine::UI::Button* button) {
    return button && button->Object().ActiveInHierarchy() && button->IsInteractable();
}

Engine::UI::Button* MenuKeyboard::Focused() const {
    const auto& layer = Layer();
    if (_focus >= 0 && _focus < static_cast<int>(layer.size()) && Usable(layer[static_cast<std::size_t>(_focus)]))
        return layer[static_cast<std::size_t>(_focus)];
    // Without a usable focused button, Enter presses the only usable one, if there is exactly one.
    Engine::UI::Button* only = nullptr;
    for (Engine::UI::Button* button : layer) {
        if (!Usable(button)) continue;
        if (only) return nullptr;
        only = button;
    }
    return only;
}

void MenuKeyboard::MoveFocus(int step) {
    const auto& layer = Layer();
    const int count = static_cast<int>(layer.size());
    if (count == 0) return;
    for (int tries = 0; tries < count; ++tries) {
        // Adding count keeps the index from going negative: with 3 buttons, one step up from 0
        // gives (-1 + 3) % 3 = 2. If none is usable, the loop ends after one full round.
        _focus = ((_focus + step) % count + count) % count;
        if (Usable(layer[static_cast<std::size_t>(_focus)])) return;
    }
}

void MenuKeyboard::Press() {
    if (Engine::UI::Button* button = Focused()) button->Click();
}

void MenuKeyboard::ShowFocus() {
    Engine::UI::Button* focused = _showFocus ? Focused() : nullptr;
    // Both layers are visited so that the one just left loses its mark.
    for (const auto* layer : {&_widgets.menuButtons, &_widgets.windowButtons})
        for (Engine::UI::Button* button : *layer)
            if (auto* feedback = button ? button->Object().GetComponent<ButtonFeedback>() : nullptr)
                feedback->SetFocused(button == focused);
}

void MenuKeyboard::EveryFrame() {
    const bool windowOpen = _widgets.window && _widgets.window->IsOpen();
    if (windowOpen != _windowLayer) {
        _windowLayer = windowOpen;
        // From -1 one step forward lands on index 0, so the search starts with the first button of
        // the new layer.
        _focus = -1;
        MoveFocus(1);
    }
    Engine::Input* input = Engine::Input::Current();
    if (!input) return;
    bool used = true;
    if (input->GetKeyDown(Key::Escape)) {
        if (windowOpen)
            _widgets.window->Close();
        else
            GetRuntime().RequestQuit();
    } else if (input->GetKeyDown(Key::Return) || input->GetKeyDown(Key::Space)) {
        Press();
    } else if (input->GetKeyDown(Key::Down) || input->GetKeyDown(Key::Tab)) {
        MoveFocus(1);
    } else if (input->GetKeyDown(Key::Up)) {
        MoveFocus(-1);
    } else if (!windowOpen && input->GetKeyDown(Key::Left)) {
        if (Usable(_widgets.previous)) _widgets.previous->Click();
    } else if (!windowOpen && input->GetKeyDown(Key::Right)) {
        if (Usable(_widgets.next)) _widgets.next->Click();
    } else {
        used = false;
    }
    // Stays set from the first handled key on; a change of layer alone does not make the focus
    // visible.
    if (used) _showFocus = true;
    ShowFocus();
}

}  // namespace Game
