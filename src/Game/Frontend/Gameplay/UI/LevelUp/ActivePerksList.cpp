/*
 * Shows the run's owned perks in a row of ready-made slots. Construct subscribes RefreshPerks to
 * the provider's apply event, and a refresh hides the whole row before refilling it from the run
 * data, so nothing stale stays visible. Slots come from SetSlots.
 */
#include "Game/Frontend/Gameplay/UI/LevelUp/ActivePerksList.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Game/Backend/Gameplay/Perks/IPerkProvider.h"
#include "Game/Backend/Gameplay/Perks/PerksData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkView.h"

namespace Game {

void ActivePerksList::Construct(IPlayerRunData& playerRunData, IPerkProvider& perkProvider,
                                IDependencyProvider& dependencyProvider) {
    _playerRunData = &playerRunData;
    _perkProvider = &perkProvider;
    _dependencyProvider = &dependencyProvider;
    _perkProvider->OnApplyPerk().Add<&ActivePerksList::RefreshPerks>(this);
}

void ActivePerksList::OnDestruction() {
    if (_perkProvider) _perkProvider->OnApplyPerk().Remove<&ActivePerksList::RefreshPerks>(this);
    _perkProvider = nullptr;
}

void ActivePerksList::RefreshPerks() {
    for (PerkView* view : _activePerks) view->Object().SetActive(false);
    if (!_playerRunData) return;
    const PerksData& perks = _playerRunData->PerksData();
    size_t slot = 0;
    for (EPerkType type : {EPerkType::Passive, EPerkType::Ball}) {
        const auto& owned = perks.GetPerksBy(type);
        // The cap keeps one category from taking the other's places: at a cap of 4, five passives
        // would fill slots 0 to 3 and the balls start at slot 4.
        const size_t count = std::min(owned.size(), static_cast<size_t>(perks.MaxPerkPerCategory()));
        for (size_t i = 0; i < count && slot < _activePerks.size(); ++i, ++slot) {
            _activePerks[slot]->Initialize(*owned[i]);
            _activePerks[slot]->Object().SetActive(true);
        }
    }
}

}  // namespace Game
