#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Data/JsonReader.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/HitEffectDatabase.h"
#include "Game/Backend/Gameplay/Configs/Statuses/StatusDatabase.h"

namespace Game {

// hit_effects.json: the hit effects that balls and enemy death effects name by id. Status effects
// name a status of statuses.json.
bool LoadHitEffects(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                    const StatusDatabase& statuses, HitEffectDatabase& out);
// The same for the file already parsed; `root` is its top level.
bool ReadHitEffects(const JsonReader& root, const StatusDatabase& statuses, HitEffectDatabase& out);

}  // namespace Game
