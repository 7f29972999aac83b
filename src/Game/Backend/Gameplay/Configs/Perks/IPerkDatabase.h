#pragma once

#include <vector>

namespace Game {

class PerkDescriptor;

class IPerkDatabase {
public:
    virtual ~IPerkDatabase() = default;
    // Perks whose unlock position is at or before (biome, level), in catalogue order.
    virtual std::vector<const PerkDescriptor*> FindAvailablePerks(int biomeIndex, int level) const = 0;
    // Perks unlocked exactly at (biome, level): what finishing that level announces.
    virtual std::vector<const PerkDescriptor*> FindPerksToUnlock(int biomeIndex, int level) const = 0;
};

}  // namespace Game
