#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Gameplay/Configs/Enemies/AttackDatabase.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/HitEffectDatabase.h"
#include "Game/DependencyInjection/Config/EnemyDatabase.h"

namespace Game {

// enemies.json: the enemy types with their attacks and death effects. Turrets name a projectile
// kind of attacks.json; death effects name hit effects of hit_effects.json that need no ball
// parameters (death effects get none).
bool LoadEnemies(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                 const HitEffectDatabase& hitEffects, const AttackDatabase& attacks, EnemyDatabase& out);

}  // namespace Game
