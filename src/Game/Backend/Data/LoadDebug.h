#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Gameplay/Configs/Scene/DebugSettings.h"

namespace Game {

// debug.json: the hidden pad's digits and sequence, the debug tools' layout, texts, gold amount,
// time scales and frame-rate interval.
bool LoadDebug(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
               DebugSettings& out);

}  // namespace Game
