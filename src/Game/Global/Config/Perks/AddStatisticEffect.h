#pragma once

#include "Game/Backend/Gameplay/Configs/Perks/Effects/BasePerkEffectDescriptor.h"

namespace Game {

class StatisticDescriptor;

// Adds the "Value" parameter of this level to a statistic on every pick: per-level values are
// increments, and the total after several picks is their sum.
class AddStatisticEffect : public BasePerkEffectDescriptor {
public:
    explicit AddStatisticEffect(const StatisticDescriptor& statisticDescriptor) : _statisticDescriptor(&statisticDescriptor) {}

    const StatisticDescriptor& Statistic() const { return *_statisticDescriptor; }
    void Apply(IPlayerRunData& playerRunData, const std::vector<PerkParameters>& perkParameters,
               int upgradeLevel) const override;

private:
    const StatisticDescriptor* _statisticDescriptor;
};

}  // namespace Game
