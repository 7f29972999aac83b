#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Backend/Gameplay/Configs/Biomes/BiomeDatabase.h"
#include "Game/Backend/Gameplay/Configs/Levels/LevelDescriptor.h"

namespace GameTest {

// A layout with `count` placements of `enemy`, one per wave on lane 0.
inline std::shared_ptr<Game::LevelDescriptor> MakeLevel(const Game::EnemyDescriptor& enemy, int count) {
    std::vector<std::shared_ptr<Game::UnitPlaceData>> placements;
    for (int wave = 0; wave < count; ++wave) placements.push_back(std::make_shared<Game::UnitPlaceData>(enemy, 0, wave));
    return std::make_shared<Game::LevelDescriptor>(std::move(placements));
}

// Biomes named "Biome<i>" whose levels hold 1, 2, 3... enemies in order, so counts tell levels apart.
inline Game::BiomeDatabase MakeBiomes(const Game::EnemyDescriptor& enemy, const std::vector<int>& levelsPerBiome) {
    std::vector<Game::BiomeSettings> biomes;
    for (size_t b = 0; b < levelsPerBiome.size(); ++b) {
        std::vector<std::shared_ptr<Game::LevelDescriptor>> levels;
        for (int l = 0; l < levelsPerBiome[b]; ++l) levels.push_back(MakeLevel(enemy, static_cast<int>(b) * 10 + l + 1));
        biomes.emplace_back("Biome" + std::to_string(b), std::move(levels));
    }
    return Game::BiomeDatabase(std::move(biomes));
}

}  // namespace GameTest
