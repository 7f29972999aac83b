/*
 * Applies one pick of a statistic perk by looking up "Value" among its parameters and passing that
 * parameter's number for the upgrade level to the run data.
 */
#include "Game/Global/Config/Perks/AddStatisticEffect.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Game/Backend/Gameplay/Configs/StatisticDescriptor.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"

namespace Game {

void AddStatisticEffect::Apply(IPlayerRunData& playerRunData, const std::vector<PerkParameters>& perkParameters,
                               int upgradeLevel) const {
    const EStatistic statistic = _statisticDescriptor->Statistic();
    for (const auto& parameter : perkParameters) {
        if (parameter.ParameterName() != "Value") continue;
        playerRunData.ApplyStatistics(statistic, parameter.Value(upgradeLevel));
        // Returning at the first match leaves the error below to perks without a "Value".
        return;
    }
    Engine::Log::Error("No value statistic found for " + std::string(ToString(statistic)));
}

}  // namespace Game
