#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Data/JsonReader.h"
#include "Game/Backend/Gameplay/Configs/Enemies/AttackDatabase.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/HitEffectDatabase.h"
#include "Game/DependencyInjection/Config/EnemyDatabase.h"

namespace Game {

// enemies.json: the enemy types with their attacks and death effects. Turrets name a projectile
// kind of attacks.json.
bool LoadEnemies(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                 const AttackDatabase& attacks, EnemyDatabase& out);
// The same for the file already parsed; `root` is its top level.
bool ReadEnemies(const JsonReader& root, const AttackDatabase& attacks, EnemyDatabase& out);

// Death effects name hit effects of hit_effects.json that need no ball parameters (death effects
// get none). A separate step, since the hit effects load with the player-side data, which in turn
// needs the biomes.
bool CheckEnemyDeathEffects(const EnemyDatabase& enemies, const HitEffectDatabase& hitEffects,
                            const std::string& labelDir, DataErrors& errors);

}  // namespace Game
