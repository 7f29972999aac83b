#pragma once

#include <vector>

#include "Engine/Core/Component.h"

namespace Game {

class IPerkProvider;
class IPlayerRunData;
class IDependencyProvider;
class PerkView;

// The perks owned in the run on the HUD: a fixed row of slots, passive perks first, then balls.
class ActivePerksList : public Engine::Component {
public:
    // Enough for both categories full.
    static constexpr int MIN_SLOTS = 8;

    void SetSlots(std::vector<PerkView*> activePerks) { _activePerks = std::move(activePerks); }
    void Construct(IPlayerRunData& playerRunData, IPerkProvider& perkProvider, IDependencyProvider& dependencyProvider);
    void RefreshPerks();

    const std::vector<PerkView*>& Slots() const { return _activePerks; }

protected:
    void OnFirstFrame() override { RefreshPerks(); }
    void OnDestruction() override;

private:
    std::vector<PerkView*> _activePerks;
    IPlayerRunData* _playerRunData = nullptr;
    IPerkProvider* _perkProvider = nullptr;
    IDependencyProvider* _dependencyProvider = nullptr;
};

}  // namespace Game
