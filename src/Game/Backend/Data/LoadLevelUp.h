#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Gameplay/Configs/Scene/LevelUpSettings.h"

namespace Game {

// levelup.json: layout, colours, texts, animation times and perk icons of the level-up screen, the
// owned-perk displays and the pause panel, and the shield a pick gives.
bool LoadLevelUp(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                 LevelUpSettings& out);

}  // namespace Game
