/*
 * Owns the perks and lends them out as plain pointers, which callers must not delete or keep past
 * the database's life.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Backend/Gameplay/Configs/Perks/IPerkDatabase.h"
#include "Game/Backend/Gameplay/Configs/Perks/PerkDescriptor.h"

namespace Game {

// The perk catalogue, in designer order.
class PerkDatabase : public IPerkDatabase {
public:
    using Interfaces = Engine::Interfaces<IPerkDatabase>;

    std::vector<const PerkDescriptor*> FindAvailablePerks(int biomeIndex, int level) const override;
    std::vector<const PerkDescriptor*> FindPerksToUnlock(int biomeIndex, int level) const override;

    // Ids are not checked for duplicates, and the perk must not be null because the lookups
    // dereference each entry.
    void Add(std::unique_ptr<PerkDescriptor> perk) { _perks.push_back(std::move(perk)); }
    const PerkDescriptor* FindById(std::string_view id) const;
    const std::vector<std::unique_ptr<PerkDescriptor>>& Perks() const { return _perks; }

private:
    // Held by pointer so that perks stay at the same address when the vector grows.
    std::vector<std::unique_ptr<PerkDescriptor>> _perks;
};

}  // namespace Game
