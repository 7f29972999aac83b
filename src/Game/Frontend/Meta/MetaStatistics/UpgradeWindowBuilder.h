#pragma once

#include <vector>

#include "Game/Backend/Gameplay/Configs/Scene/MenuSettings.h"
#include "Game/Backend/Meta/Config/MetaStatisticDescriptor.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class UpgradeWindowView;

// Places the upgrade window (a dimmed backdrop that catches the pointer, the popping panel with the
// gold, one card per upgrade and a close button) over the whole of `parent`, which may be any
// canvas or element under one. The window starts hidden. Its cards and counter are injected with
// the scene, so the scope that builds the scene must reach the account and the upgrade
// configuration (and, for the run's window, the game flow and the lifecycle hub).
class UpgradeWindowBuilder {
public:
    enum class Kind {
        Menu,      // StatProgressionWindow: opened by a menu button
        Gameplay,  // GameplayStatsWindow: opens in the upgrade phase, closes when play starts
    };

    static UpgradeWindowView& Build(Engine::SceneObject& parent, const MenuSettings& settings,
                                    const std::vector<MetaStatisticDescriptor>& upgrades, Kind kind);
    // The gold counter: the coin glyph just left of the row's middle, the amount just right of it.
    static void BuildGoldCounter(Engine::SceneObject& row, float fontSize, const MenuSettings& settings);
};

}  // namespace Game
