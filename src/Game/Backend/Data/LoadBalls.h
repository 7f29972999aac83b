#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Data/JsonReader.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/HitEffectDatabase.h"
#include "Game/DependencyInjection/Config/BallDatabase.h"

namespace Game {

// balls.json: the ball kinds, the first being the default ball. Each names its hit effects and,
// for perk balls, its related perk by id; LoadPerks links and checks those perks.
bool LoadBalls(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
               const HitEffectDatabase& hitEffects, BallDatabase& out);
// The same for the file already parsed; `root` is its top level.
bool ReadBalls(const JsonReader& root, const HitEffectDatabase& hitEffects, BallDatabase& out);

}  // namespace Game
