#pragma once

#include "Game/Frontend/Meta/MetaStatistics/UpgradeWindowView.h"

namespace Game {

// The main menu's upgrade window, opened by a menu button and closed by its own.
class StatProgressionWindow : public UpgradeWindowView {
protected:
    void OnFirstFrame() override;
};

}  // namespace Game
