#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Gameplay/Configs/Input/InputConfig.h"

namespace Game {

// input.json: the joysticks, aim widgets and shot preview of the gameplay scene.
bool LoadInput(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
               InputConfig& out);

}  // namespace Game
