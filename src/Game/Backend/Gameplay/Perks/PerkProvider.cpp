/*
 * Turns the biome progress and the perks already owned into a random offer, and turns a pick into
 * a recorded perk with its effect run on the player's data. The database decides what the current
 * biome and level allow, while PerksData decides what still fits the player. Nothing is reserved
 * between an offer and its pick.
 */
#include "Game/Backend/Gameplay/Perks/PerkProvider.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Game/Backend/Gameplay/Configs/Perks/IPerkDatabase.h"
#include "Game/Backend/Gameplay/Configs/Perks/PerkDescriptor.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Backend/Gameplay/Perks/PerksData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Utilities/DependencyInjection/IListExtension.h"

namespace Game {

void PerkProvider::Construct(IPlayerRunData& playerRunData, IPerkDatabase& perkDatabase, IBiomeProvider& biomeProvider) {
    _playerRunData = &playerRunData;
    _perkDatabase = &perkDatabase;
    _biomeProvider = &biomeProvider;
}

// Draws without replacement until enough perks are found or the pool is empty. For an amount of 3
// and a pool of 5 in which 3 are maxed out or have no free slot, it returns 2. An amount of 0 or
// less gives an empty list.
std::vector<const PerkDescriptor*> PerkProvider::GetRandomPerks(int amount) {
    const int biome = _biomeProvider->CurrentBiomeIndex();
    const int level = _biomeProvider->GetCurrentBiomeLevel(biome);
    std::vector<const PerkDescriptor*> pool = _perkDatabase->FindAvailablePerks(biome, level);
    IListExtension::Shuffle(pool);

    std::vector<const PerkDescriptor*> result;
    const PerksData& perks = _playerRunData->PerksData();
    while (static_cast<int>(result.size()) < amount && !pool.empty()) {
        const int index = Engine::Random::Range(0, static_cast<int>(pool.size()));
        const PerkDescriptor* perk = pool[static_cast<size_t>(index)];
        if (perks.CanAddPerk(*perk)) result.push_back(perk);
        // Erased whether accepted or not: this keeps a pool entry from being offered twice and
        // makes the loop end.
        pool.erase(pool.begin() + index);
    }
    return result;
}

void PerkProvider::ApplyPerk(const PerkDescriptor& perkDescriptor) {
    // The level is read after this call, so a first pick runs its effect with level 0 and the
    // second with level 1.
    const PerkData& data = _playerRunData->PerksData().ApplyPerk(perkDescriptor);
    if (const BasePerkEffectDescriptor* effect = perkDescriptor.Effect())
        effect->Apply(*_playerRunData, perkDescriptor.PerkParameters(), data.Level());
    else
        Engine::Log::Error("[Perks] Perk {} has no effect", perkDescriptor.Id());
    // Raised even when the perk has no effect, since the pick has been recorded by then.
    _onApplyPerk.Invoke();
}

std::vector<const PerkDescriptor*> PerkProvider::FindPerksToUnlock(int biomeIndex, int level) const {
    return _perkDatabase->FindPerksToUnlock(biomeIndex, level);
}

}  // namespace Game
