#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Data/JsonReader.h"
#include "Game/Backend/Gameplay/Configs/Biomes/BiomeDatabase.h"
#include "Game/Global/LevelDatabase.h"

namespace Game {

// biomes.json: the biomes in play order, each with its name, look, environment pieces and the
// ids of its levels (from levels.json) in play order.
bool LoadBiomes(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                const LevelDatabase& levels, BiomeDatabase& out);
// The same for the file already parsed; `root` is its top level.
bool ReadBiomes(const JsonReader& root, const LevelDatabase& levels, BiomeDatabase& out);

}  // namespace Game
