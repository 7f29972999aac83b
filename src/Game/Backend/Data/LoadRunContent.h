#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Data/RunContent.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/HitEffectDatabase.h"

namespace Game {

// Loads every run-side file in dependency order (meta_upgrades, attacks, enemies, levels,
// biomes), against the scene's lane count. Each file is read even when an earlier one failed, so
// all errors are reported. The enemies' death effects are checked afterwards with
// CheckEnemyDeathEffects (LoadEnemies.h), once the hit effects are loaded.
bool LoadRunContent(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                    int sceneLanes, RunContent& out);

}  // namespace Game
