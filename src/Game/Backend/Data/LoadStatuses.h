#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Data/JsonReader.h"
#include "Game/Backend/Gameplay/Configs/Statuses/StatusDatabase.h"

namespace Game {

// statuses.json: the status kinds that hit effects and perks name by id.
bool LoadStatuses(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                  StatusDatabase& out);
// The same for the file already parsed; `root` is its top level.
bool ReadStatuses(const JsonReader& root, StatusDatabase& out);

}  // namespace Game
