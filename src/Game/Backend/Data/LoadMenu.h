#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Gameplay/Configs/Scene/MenuSettings.h"

namespace Game {

// menu.json: layout, colours, animation times and icons of the main menu and the upgrade window.
bool LoadMenu(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors, MenuSettings& out);

}  // namespace Game
