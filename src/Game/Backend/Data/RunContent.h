#pragma once

#include <vector>

#include "Game/Backend/Gameplay/Configs/Biomes/BiomeDatabase.h"
#include "Game/Backend/Gameplay/Configs/Enemies/AttackDatabase.h"
#include "Game/Backend/Meta/Config/MetaStatisticDescriptor.h"
#include "Game/Backend/Meta/Config/UpgradeMetaStatisticsConfig.h"
#include "Game/DependencyInjection/Config/EnemyDatabase.h"
#include "Game/Global/LevelDatabase.h"

namespace Game {

// The run-side designer data: meta upgrades, projectile kinds, enemy types, level layouts and
// biomes. Layouts point at enemy types and biomes at layouts, so the aggregate is moved as a
// whole, never copied apart.
struct RunContent {
    UpgradeMetaStatisticsConfig metaUpgrades;
    std::vector<MetaStatisticDescriptor> metaDescriptors;
    AttackDatabase attacks;
    EnemyDatabase enemies;
    LevelDatabase levels;
    BiomeDatabase biomes;

    // Levels per biome in play order: the positions the perks' unlock requirements refer to.
    std::vector<int> LevelsPerBiome() const {
        std::vector<int> counts;
        for (const auto& biome : biomes.BiomSettingsList()) counts.push_back(biome.maxLevel());
        return counts;
    }
};

}  // namespace Game
