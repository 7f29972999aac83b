#pragma once

#include <vector>

#include "Engine/Events/Event.h"

namespace Game {

class PerkDescriptor;

class IPerkProvider {
public:
    virtual ~IPerkProvider() = default;
    virtual Engine::Event<>& OnApplyPerk() = 0;
    // Up to `amount` distinct perks the player may take now; fewer when the pool runs out.
    virtual std::vector<const PerkDescriptor*> GetRandomPerks(int amount) = 0;
    virtual void ApplyPerk(const PerkDescriptor& perkDescriptor) = 0;
    virtual std::vector<const PerkDescriptor*> FindPerksToUnlock(int biomeIndex, int level) const = 0;
};

}  // namespace Game
