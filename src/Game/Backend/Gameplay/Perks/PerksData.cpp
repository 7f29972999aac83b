/*
 * Keeps the owned perks and enforces the limits on them, with each lookup confined to the list of
 * the perk's own category. CanAddPerk answers whether a pick fits; ApplyPerk carries it out
 * without checking any limit. Entries sit behind unique_ptr, so a PerkData reference stays valid
 * when its list grows.
 */
#include "Game/Backend/Gameplay/Perks/PerksData.h"

#include "Game/Backend/Gameplay/Configs/Perks/PerkDescriptor.h"

namespace Game {

std::vector<std::unique_ptr<PerkData>>& PerksData::ListFor(EPerkType type) {
    return type == EPerkType::Ball ? _activeBallPerks : _activePassivePerks;
}

const std::vector<std::unique_ptr<PerkData>>& PerksData::ListFor(EPerkType type) const {
    return type == EPerkType::Ball ? _activeBallPerks : _activePassivePerks;
}

bool PerksData::Contains(const PerkDescriptor& perk) const { return FindPerkDataBy(perk) != nullptr; }

PerkData* PerksData::FindPerkDataBy(const PerkDescriptor& perk) const {
    for (const auto& data : ListFor(perk.PerkType()))
        if (data->PerkDescriptor().Id() == perk.Id()) return data.get();
    return nullptr;
}

// An owned perk needs only a level below 4, so it can rise even when its category is full: level 3
// passes, level 4 does not. A new perk needs a free slot, so the fifth of a category is refused.
bool PerksData::CanAddPerk(const PerkDescriptor& perk) const {
    if (const PerkData* owned = FindPerkDataBy(perk)) return owned->Level() < MAX_PERK_UPGRADE_LEVEL - 1;
    return static_cast<int>(ListFor(perk.PerkType()).size()) < MAX_PERK_PER_CATEGORY;
}

PerkData& PerksData::ApplyPerk(const PerkDescriptor& perk) {
    if (PerkData* owned = FindPerkDataBy(perk)) {
        if (PerkData* upgraded = UpgradePerk(perk)) return *upgraded;
        // Another descriptor with the same id: the id decides ownership, so raise that entry.
        owned->LevelUp();
        return *owned;
    }
    auto& list = ListFor(perk.PerkType());
    // The entry keeps a pointer to the descriptor, which must outlive this object.
    list.push_back(std::make_unique<PerkData>(perk));
    return *list.back();
}

PerkData* PerksData::UpgradePerk(const PerkDescriptor& perk) {
    for (auto& data : ListFor(perk.PerkType())) {
        // Compares addresses, not ids, unlike FindPerkDataBy.
        if (&data->PerkDescriptor() != &perk) continue;
        data->LevelUp();
        return data.get();
    }
    return nullptr;
}

const std::vector<std::unique_ptr<PerkData>>& PerksData::GetPerksBy(EPerkType type) const { return ListFor(type); }

}  // namespace Game
