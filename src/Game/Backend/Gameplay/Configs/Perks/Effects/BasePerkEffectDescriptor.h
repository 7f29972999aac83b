#pragma once

#include <vector>

#include "Game/Backend/Gameplay/Configs/Perks/PerkParameters.h"

namespace Game {

class IPlayerRunData;

// What picking a perk does. Run on every pick with the level after the pick (0 on the first).
class BasePerkEffectDescriptor {
public:
    virtual ~BasePerkEffectDescriptor() = default;
    virtual void Apply(IPlayerRunData& playerRunData, const std::vector<PerkParameters>& perkParameters,
                       int upgradeLevel) const = 0;
};

}  // namespace Game
