/*
 * Answers perk queries by walking the whole catalogue, so results keep its order. The returned
 * pointers are borrowed from the database.
 */
#include "Game/Backend/Gameplay/Configs/Perks/PerkDatabase.h"

namespace Game {

std::vector<const PerkDescriptor*> PerkDatabase::FindAvailablePerks(int biomeIndex, int level) const {
    std::vector<const PerkDescriptor*> result;
    for (const auto& perk : _perks)
        if (perk->UnlockRequirements().MeetsRequirements(biomeIndex, level)) result.push_back(perk.get());
    return result;
}

std::vector<const PerkDescriptor*> PerkDatabase::FindPerksToUnlock(int biomeIndex, int level) const {
    std::vector<const PerkDescriptor*> result;
    for (const auto& perk : _perks)
        if (perk->UnlockRequirements().CanUnlock(biomeIndex, level)) result.push_back(perk.get());
    return result;
}

// Linear scan: the first perk wins if two share an id, and an unknown id gives null.
const PerkDescriptor* PerkDatabase::FindById(std::string_view id) const {
    for (const auto& perk : _perks)
        if (perk->Id() == id) return perk.get();
    return nullptr;
}

}  // namespace Game
