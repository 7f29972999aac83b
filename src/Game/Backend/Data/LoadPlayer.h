#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Gameplay/Configs/Player/PlayerConfig.h"

namespace Game {

// player.json: the avatar, its controls, the gun, the balls' sizes and the knock-back delay.
bool LoadPlayer(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                PlayerConfig& out);

}  // namespace Game
