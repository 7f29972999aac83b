#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Gameplay/Configs/Scene/PanelSettings.h"

namespace Game {

// panels.json: layout, colours, texts and timings of the tap-to-play, win and lose panels.
bool LoadPanels(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                PanelSettings& out);

}  // namespace Game
