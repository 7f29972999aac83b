#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/SFX/SoundLibraryConfig.h"

namespace Game {

// sounds.json: the synthesised clip variations of every sound kind but None.
bool LoadSounds(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                SoundLibraryConfig& out);

}  // namespace Game
