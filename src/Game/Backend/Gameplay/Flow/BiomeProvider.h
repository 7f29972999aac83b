/*
 * Answers which biome is current, passed or unlocked from the saved position. The biome checks all
 * rest on CurrentBiomeIndex, so its clamping carries through to them. Construct must come first
 * because both pointers start null.
 */
#pragma once

#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Backend/Gameplay/Configs/Biomes/IBiomeDatabase.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"

namespace Game {

class ISaveStore;

// Keeps no copy of the stored position: every read and write goes to the store.
class BiomeProvider : public IBiomeProvider {
public:
    using Interfaces = Engine::Interfaces<IBiomeProvider>;

    // These three strings are the save keys: after a rename, existing progress would no longer be
    // found and would read as the default 0.
    static constexpr const char* CURRENT_BIOME_KEY = "currentBiome";
    static constexpr const char* CURRENT_BIOME_LEVEL_KEY = "currentBiomeLevel";
    static constexpr const char* CURRENT_LEVEL_KEY = "currentLevel";
    // Reported for a biome before the current one, in place of a real level number.
    static constexpr int PASSED_BIOME_LEVEL = 999;
    // The debug override assumes this many levels per biome when it recomputes the counter.
    static constexpr int OVERRIDE_LEVELS_PER_BIOME = 3;

    void Construct(IBiomeDatabase& biomeDatabase, ISaveStore& saveStore) {
        _biomeDatabase = &biomeDatabase;
        _saveStore = &saveStore;
    }

    int CurrentBiomeIndex() const override;
    int GetCurrentBiomeLevel(int biomeIndex) const override;
    int CurrentLevel() const override;
    std::string CurrentBiomeName() const override;
    bool IsBiomeUnlocked(int biomeIndex) const override { return biomeIndex <= CurrentBiomeIndex(); }
    bool IsBiomeLevelUnlocked(int biomeIndex, int level) const override;
    void CompleteLevel() override;
    // The last biome never counts as completed, since the index is clamped: with 3 biomes it stops
    // at 2, and 2 < 2 is false.
    bool IsBiomeCompleted(int biomeIndex) const override { return biomeIndex < CurrentBiomeIndex(); }
    int AmountOfEnemiesOnCurrentLevel() const override;
    void OverrideData(int currentBiomeIndex, int currentLevel) override;

private:
    void SetCurrentBiomeIndex(int value);
    int CurrentBiomeLevel() const;
    void SetCurrentBiomeLevel(int value);
    void SetCurrentLevel(int value);
    void UnlockBiome(int biomeIndex);
    // Only the level is stored; biomeIndex goes into the log line.
    void UnlockLevel(int biomeIndex, int level);

    IBiomeDatabase* _biomeDatabase = nullptr;
    ISaveStore* _saveStore = nullptr;
};

}  // namespace Game
