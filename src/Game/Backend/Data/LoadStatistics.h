#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Data/JsonReader.h"
#include "Game/Backend/Gameplay/Configs/StatisticDatabase.h"

namespace Game {

// statistics.json: the statistic descriptors that statistic perks name by id.
bool LoadStatistics(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                    StatisticDatabase& out);
// The same for the file already parsed; `root` is its top level.
bool ReadStatistics(const JsonReader& root, StatisticDatabase& out);

}  // namespace Game
