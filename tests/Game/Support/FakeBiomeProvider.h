/*
 * Answers biome questions from plain public fields that a test sets directly, with everything at
 * zero by default.
 */
#pragma once

#include <string>

#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"

namespace GameTest {

class FakeBiomeProvider : public Game::IBiomeProvider {
public:
    int CurrentBiomeIndex() const override { return biome; }
    int GetCurrentBiomeLevel(int) const override { return biomeLevel; }
    int CurrentLevel() const override { return level; }
    std::string CurrentBiomeName() const override { return "Test"; }
    // With biome at 2, biomes 0 to 2 are unlocked but only 0 and 1 count as completed.
    bool IsBiomeUnlocked(int b) const override { return b <= biome; }
    bool IsBiomeLevelUnlocked(int, int) const override { return true; }
    // Only counts the calls; the reported position stays where the test put it.
    void CompleteLevel() override { ++completed; }
    bool IsBiomeCompleted(int b) const override { return b < biome; }
    int AmountOfEnemiesOnCurrentLevel() const override { return enemies; }
    void OverrideData(int, int) override {}

    int biome = 0, biomeLevel = 0, level = 0, enemies = 0, completed = 0;
};

}  // namespace GameTest
