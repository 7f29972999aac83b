#pragma once

#include "Game/Backend/Gameplay/Configs/ExperienceConfig.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/HitEffectDatabase.h"
#include "Game/Backend/Gameplay/Configs/Perks/PerkDatabase.h"
#include "Game/Backend/Gameplay/Configs/StatisticDatabase.h"
#include "Game/Backend/Gameplay/Configs/Statuses/StatusDatabase.h"
#include "Game/DependencyInjection/Config/BallDatabase.h"

namespace Game {

// The player-side designer data: statuses, statistics, experience, hit effects, balls and perks.
// Descriptors point at each other, so the aggregate is moved as a whole, never copied apart.
struct PlayerContent {
    StatusDatabase statuses;
    StatisticDatabase statistics;
    ExperienceConfig experience;
    HitEffectDatabase hitEffects;
    BallDatabase balls;
    PerkDatabase perks;
};

}  // namespace Game
