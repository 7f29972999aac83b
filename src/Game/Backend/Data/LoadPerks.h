#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Data/JsonReader.h"
#include "Game/Backend/Gameplay/Configs/Perks/PerkDatabase.h"
#include "Game/Backend/Gameplay/Configs/StatisticDatabase.h"
#include "Game/Backend/Gameplay/Configs/Statuses/StatusDatabase.h"
#include "Game/DependencyInjection/Config/BallDatabase.h"

namespace Game {

// perks.json: the perk catalogue. Effects name balls, statistics and statuses by id. Also links
// every ball to its related perk and checks that perk balls and their perks agree:
// - a perk that adds or introduces a ball is that ball's related perk;
// - every parameter a ball's hit effects read is offered by its perk ("flatDamage" only for a ball
//   without one).
// `levelsPerBiome` (levels of each biome, in order) checks unlock positions; empty skips that check.
bool LoadPerks(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
               const StatusDatabase& statuses, const StatisticDatabase& statistics, BallDatabase& balls,
               const std::vector<int>& levelsPerBiome, PerkDatabase& out);
// The same for the file already parsed; `root` is its top level.
bool ReadPerks(const JsonReader& root, const std::string& labelDir, const StatusDatabase& statuses,
               const StatisticDatabase& statistics, BallDatabase& balls,
               const std::vector<int>& levelsPerBiome, PerkDatabase& out);

}  // namespace Game
