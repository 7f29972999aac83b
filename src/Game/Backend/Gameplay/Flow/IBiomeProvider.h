#pragma once

#include <string>

namespace Game {

// The player's position in the biome ladder, kept in the key-value store.
class IBiomeProvider {
public:
    virtual ~IBiomeProvider() = default;
    virtual int CurrentBiomeIndex() const = 0;
    // 999 for a passed biome, the stored level for the current one, -1 for a locked one.
    virtual int GetCurrentBiomeLevel(int biomeIndex) const = 0;
    // Completed levels overall; grows on every win, replays included.
    virtual int CurrentLevel() const = 0;
    virtual std::string CurrentBiomeName() const = 0;
    virtual bool IsBiomeUnlocked(int biomeIndex) const = 0;
    virtual bool IsBiomeLevelUnlocked(int biomeIndex, int level) const = 0;
    virtual void CompleteLevel() = 0;
    virtual bool IsBiomeCompleted(int biomeIndex) const = 0;
    virtual int AmountOfEnemiesOnCurrentLevel() const = 0;
    virtual void OverrideData(int currentBiomeIndex, int currentLevel) = 0;
};

}  // namespace Game
