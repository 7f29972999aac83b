#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Backend/Gameplay/Configs/Biomes/BiomeLook.h"
#include "Game/Backend/Gameplay/Configs/Levels/LevelDescriptor.h"

namespace Game {

// One biome: its name and look, its environment pieces and its ordered levels.
class BiomeSettings {
public:
    BiomeSettings() = default;
    BiomeSettings(std::string name, std::vector<std::shared_ptr<LevelDescriptor>> levelList)
        : biomeName(std::move(name)), levels(std::move(levelList)) {}

    int maxLevel() const { return static_cast<int>(levels.size()); }
    // An index past the end gives the last level, so a biome can be replayed at its last level.
    // Loading guarantees at least one level; an empty biome yields an empty layout (logged).
    const LevelDescriptor& GetLevel(int currentLevelIndex) const;

    std::string id;
    float templateLength = 10.0f;
    std::vector<std::string> enviroTemplates;  // template ids, resolved by the scene layer
    std::string biomeIcon;                     // sprite id
    std::string biomeName;
    BiomeLook look;
    std::vector<std::shared_ptr<LevelDescriptor>> levels;
};

}  // namespace Game
