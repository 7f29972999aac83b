#pragma once

#include <memory>
#include <vector>

#include "Game/Backend/Gameplay/Configs/Perks/EPerkType.h"
#include "Game/Backend/Gameplay/Perks/PerkData.h"

namespace Game {

class PerkDescriptor;

// The perks picked in this run, in two categories (ball perks, every other type as passive), in pick
// order. Entries are never removed and levels only rise.
class PerksData {
public:
    static constexpr int MAX_PERK_PER_CATEGORY = 4;
    // The number of levels a perk has (0 to 4); the highest level is one less.
    static constexpr int MAX_PERK_UPGRADE_LEVEL = 5;

    int MaxPerkPerCategory() const { return MAX_PERK_PER_CATEGORY; }
    int MaxPerkUpgradeLevel() const { return MAX_PERK_UPGRADE_LEVEL; }

    // Identity is the perk's id.
    bool Contains(const PerkDescriptor& perk) const;
    // nullptr when the perk is not owned.
    PerkData* FindPerkDataBy(const PerkDescriptor& perk) const;
    bool CanAddPerk(const PerkDescriptor& perk) const;
    // Adds the perk at level 0 or raises the owned one. Callers check CanAddPerk first.
    PerkData& ApplyPerk(const PerkDescriptor& perk);
    // Raises the entry of this very descriptor; nullptr when there is none.
    PerkData* UpgradePerk(const PerkDescriptor& perk);
    const std::vector<std::unique_ptr<PerkData>>& GetPerksBy(EPerkType type) const;

private:
    std::vector<std::unique_ptr<PerkData>>& ListFor(EPerkType type);
    const std::vector<std::unique_ptr<PerkData>>& ListFor(EPerkType type) const;

    std::vector<std::unique_ptr<PerkData>> _activeBallPerks;
    std::vector<std::unique_ptr<PerkData>> _activePassivePerks;
};

}  // namespace Game
