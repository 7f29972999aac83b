#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Gameplay/Configs/Scene/ArenaSettings.h"

namespace Game {

// arena.json: the geometry of the combat field (lanes, spawn line, ends of the field), its walls,
// bumpers and kill wall, its cameras and light, and the strip of scrolling scenery beside it.
bool LoadArena(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
               ArenaSettings& out);

}  // namespace Game
