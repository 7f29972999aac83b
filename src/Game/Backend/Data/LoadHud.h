#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Gameplay/Configs/Scene/HudSettings.h"

namespace Game {

// hud.json: sizes, offsets, timings, pool sizes and colours of the in-run HUD.
bool LoadHud(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors, HudSettings& out);

}  // namespace Game
