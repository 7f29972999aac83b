/*
 * Keeps the biomes in one ordered list and answers questions about them by index. The per-biome
 * queries go through GetBiomeSetting, and the level queries then go on to BiomeSettings::GetLevel,
 * so both indices are brought into range before anything is read. Code that holds only the
 * interface gets counts, flags and names by value, while code that holds this class can reach the
 * settings themselves.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Backend/Gameplay/Configs/Biomes/BiomeSettings.h"
#include "Game/Backend/Gameplay/Configs/Biomes/IBiomeDatabase.h"

namespace Game {

// The biome catalogue in play order.
class BiomeDatabase : public IBiomeDatabase {
public:
    using Interfaces = Engine::Interfaces<IBiomeDatabase>;

    BiomeDatabase() = default;
    explicit BiomeDatabase(std::vector<BiomeSettings> biomes) : biomSettings(std::move(biomes)) {}

    const std::vector<BiomeSettings>& BiomSettingsList() const { return biomSettings; }
    // Gives write access to the list itself; adding or removing biomes can invalidate references
    // handed out earlier by GetBiomeSetting.
    std::vector<BiomeSettings>& BiomSettingsList() { return biomSettings; }
    int BiomeCount() const override { return static_cast<int>(biomSettings.size()); }
    // Indices outside the catalogue are clamped into it (logged); loading guarantees one biome.
    const BiomeSettings& GetBiomeSetting(int currentBiomeIndex) const;
    std::string GetBiomeName(int biomeIndex) const override { return GetBiomeSetting(biomeIndex).biomeName; }
    const LevelDescriptor& GetLevelDescriptor(int currentBiomeIndex, int currentBiomeLevel) const {
        return GetBiomeSetting(currentBiomeIndex).GetLevel(currentBiomeLevel);
    }
    int AmountEnemiesOnLevel(int currentBiomeIndex, int biomeLevel) const override {
        return static_cast<int>(GetLevelDescriptor(currentBiomeIndex, biomeLevel).Placements().size());
    }
    // Levels count from 0, so with three levels index 2 is the last (2 + 1 >= 3) and index 1 is
    // not. An index past the end also answers true.
    bool IsLastLevel(int biomeIndex, int biomeLevel) const override {
        return biomeLevel + 1 >= GetBiomeSetting(biomeIndex).maxLevel();
    }

private:
    std::vector<BiomeSettings> biomSettings;
};

}  // namespace Game
