#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Gameplay/Configs/StatisticDatabase.h"

namespace Game {

// statistics.json: the statistic descriptors that statistic perks name by id.
bool LoadStatistics(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                    StatisticDatabase& out);

}  // namespace Game
