#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Gameplay/Configs/Scene/TutorialSettings.h"

namespace Game {

// tutorials.json: each tutorial's key, biome and level, its hints and its ordered steps, and the
// hints' look. Biomes and levels are checked against `levelsPerBiome` (levels of each biome).
// The scene objects steps name are checked when the combat scene is built (TutorialBuilder).
bool LoadTutorials(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                   const std::vector<int>& levelsPerBiome, TutorialSettings& out);

}  // namespace Game
