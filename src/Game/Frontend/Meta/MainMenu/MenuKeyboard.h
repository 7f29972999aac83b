#pragma once

#include <vector>

#include "Engine/Core/Component.h"

namespace Engine::UI {
class Button;
}

namespace Game {

class ButtonFeedback;
class UpgradeWindowView;

// The menu from a keyboard: Left and Right browse the biomes, Up, Down and Tab move the focus
// between the buttons of the front layer (the upgrade window when it is open, the menu otherwise),
// Enter or Space presses the focused button, or the only one there is. Escape closes the window,
// or, with none open, quits the game. It reads the keys on real time, so a frozen game's time
// scale never stops it.
class MenuKeyboard : public Engine::Component {
public:
    struct Widgets {
        UpgradeWindowView* window = nullptr;
        Engine::UI::Button* previous = nullptr;
        Engine::UI::Button* next = nullptr;
        // Focus order of each layer; the first usable one has the focus when the layer comes up.
        std::vector<Engine::UI::Button*> menuButtons;
        std::vector<Engine::UI::Button*> windowButtons;
    };
    void SetWidgets(Widgets widgets) { _widgets = std::move(widgets); }

    // The button Enter would press now, or null.
    Engine::UI::Button* Focused() const;

protected:
    void EveryFrame() override;

private:
    const std::vector<Engine::UI::Button*>& Layer() const;
    static bool Usable(const Engine::UI::Button* button);
    void MoveFocus(int step);
    void Press();
    void ShowFocus();

    Widgets _widgets;
    int _focus = 0;
    bool _windowLayer = false;
    // The focus is drawn only once the keyboard has been used.
    bool _showFocus = false;
};

}  // namespace Game
