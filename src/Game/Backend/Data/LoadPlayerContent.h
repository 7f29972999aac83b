#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Data/PlayerContent.h"

namespace Game {

// Loads every player-side file in dependency order (statuses, statistics, experience, hit effects,
// balls, perks). Each file is read even when an earlier one failed, so all errors are reported;
// references into a failed file may then be reported as unknown too.
bool LoadPlayerContent(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                       const std::vector<int>& levelsPerBiome, PlayerContent& out);

}  // namespace Game
