#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Gameplay/Configs/Vfx/VfxDatabase.h"

namespace Game {

// vfx.json: one particle pool per particle kind (none excepted) with its burst look, the laser
// beam and blast ring flashes, and the frozen enemies' tint.
bool LoadVfx(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors, VfxDatabase& out);

}  // namespace Game
