#pragma once

#include <string>

#include "Game/Frontend/Autoplay/AutoplayTapper.h"

namespace Engine {
class Input;
class Scene;
}  // namespace Engine

namespace Game {

// The autoplay's hand on the screens around a run, tapping as a player would: the normal start in
// the main menu, tap-to-play (it buys no upgrade: the gold stays what the runs paid), and once a
// run's end has been reported, next level after a win or retry after a loss (it never revives, so
// every summary line is one whole attempt).
class AutoplayPanels {
public:
    static constexpr const char* MENU_START = "MenuCanvas/Start";
    static constexpr const char* TAP_TO_PLAY = "PanelsCanvas/TapToPlay/Prompt";
    static constexpr const char* NEXT_LEVEL = "PanelsCanvas/WinPanel/Panel/NextLevel";
    static constexpr const char* RETRY = "PanelsCanvas/LosePanel/Panel/Retry";

    void Bind(Engine::Input& input) { _tapper.Bind(input); }

    // Once a frame. `playOn`: the run's end is reported and another level is wanted.
    void Update(const Engine::Scene& scene, bool playOn);
    const std::string& LastTapped() const { return _tapper.LastTapped(); }

private:
    AutoplayTapper _tapper;
};

}  // namespace Game
