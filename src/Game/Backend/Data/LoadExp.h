#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Gameplay/Configs/Scene/ExpSettings.h"

namespace Game {

// exp.json: the experience pickups' pool, motion, drop spread and look.
bool LoadExp(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors, ExpSettings& out);

}  // namespace Game
