#pragma once

#include "Engine/Core/Component.h"

namespace Game {

// For a button that goes back to the menu. The time scale is left as it is: the menu runs on real
// time, so it answers even when it is entered from a frozen game.
class MainMenuLoader : public Engine::Component {
public:
    void LoadMainMenu();
};

}  // namespace Game
