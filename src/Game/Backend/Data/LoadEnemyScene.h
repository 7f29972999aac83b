#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Data/RunContent.h"
#include "Game/Backend/Gameplay/Configs/Scene/EnemySceneSettings.h"

namespace Game {

// enemy_scene.json: lane timing, wave labels, hit flash, wobble, projectile speed and the look of
// every enemy and projectile template. Every template that enemies.json and attacks.json name
// (in `run`, when given) must have a look.
bool LoadEnemyScene(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                    const RunContent* run, EnemySceneSettings& out);

}  // namespace Game
