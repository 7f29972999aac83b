#pragma once

#include "Game/Backend/Gameplay/Configs/Perks/Effects/BasePerkEffectDescriptor.h"

namespace Game {

class StatusDescriptor;

// Adds or refreshes a status on the player, with the "Cooldown" parameter of this level (0 when the
// perk has none) as its cooldown. Not the hit effect that freezes enemies.
class AddStatusEffect : public BasePerkEffectDescriptor {
public:
    explicit AddStatusEffect(const StatusDescriptor& statusDescriptor) : _statusDescriptor(&statusDescriptor) {}

    const StatusDescriptor& Status() const { return *_statusDescriptor; }
    void Apply(IPlayerRunData& playerRunData, const std::vector<PerkParameters>& perkParameters,
               int upgradeLevel) const override;

private:
    const StatusDescriptor* _statusDescriptor;
};

}  // namespace Game
