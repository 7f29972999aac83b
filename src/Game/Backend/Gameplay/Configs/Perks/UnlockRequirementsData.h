#pragma once

namespace Game {

// From which position (biome, level inside it) on a perk can be offered.
class UnlockRequirementsData {
public:
    UnlockRequirementsData() = default;
    UnlockRequirementsData(int biomeIndex, int level) : _biomeIndex(biomeIndex), _level(level) {}

    int BiomeIndex() const { return _biomeIndex; }
    int BiomeLevelIndex() const { return _level; }

    // The requirement's position is at or before the given one.
    bool MeetsRequirements(int currentBiomeIndex, int currentLevel) const {
        return _biomeIndex < currentBiomeIndex || (_biomeIndex == currentBiomeIndex && _level <= currentLevel);
    }
    // Exactly the given position: finishing it announces the perk.
    bool CanUnlock(int currentBiomeIndex, int currentLevel) const {
        return _biomeIndex == currentBiomeIndex && _level == currentLevel;
    }

private:
    int _biomeIndex = 0;
    int _level = 0;
};

}  // namespace Game
