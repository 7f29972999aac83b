/*
 * Lets callers ask about biomes and levels by index without depending on the settings types; the
 * answers are plain values.
 */
#pragma once

#include <string>

namespace Game {

class IBiomeDatabase {
public:
    virtual ~IBiomeDatabase() = default;
    virtual int BiomeCount() const = 0;
    virtual int AmountEnemiesOnLevel(int currentBiomeIndex, int biomeLevel) const = 0;
    virtual bool IsLastLevel(int biomeIndex, int biomeLevel) const = 0;
    virtual std::string GetBiomeName(int biomeIndex) const = 0;
};

}  // namespace Game
