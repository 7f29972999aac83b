#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Data/JsonReader.h"
#include "Game/Backend/Gameplay/Configs/Enemies/AttackDatabase.h"

namespace Game {

// attacks.json: the projectile kinds that turrets fire.
bool LoadAttacks(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                 AttackDatabase& out);
// The same for the file already parsed; `root` is its top level.
bool ReadAttacks(const JsonReader& root, AttackDatabase& out);

}  // namespace Game
