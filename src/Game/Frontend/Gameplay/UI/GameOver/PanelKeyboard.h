#pragma once

#include <vector>

#include "Engine/Core/Component.h"

namespace Engine::UI {
class Button;
}

namespace Game {

// Enter or Space presses the main button of the panel that is up (next level, retry, or the
// tap that starts play). It reads the keys on real time, so the frozen game never stops it.
class PanelKeyboard : public Engine::Component {
public:
    // In order of precedence; a button counts only while it can take a tap.
    void SetMainButtons(std::vector<Engine::UI::Button*> buttons) { _buttons = std::move(buttons); }
    // The button Enter would press now, or null.
    Engine::UI::Button* MainButton() const;

protected:
    void EveryFrame() override;

private:
    std::vector<Engine::UI::Button*> _buttons;
};

}  // namespace Game
