/*
 * Hands a status to the run's status data, taking type and duration from the descriptor and only
 * the cooldown from the perk's parameters.
 */
#include "Game/Global/Config/Perks/AddStatusEffect.h"

#include "Game/Backend/Gameplay/Configs/Statuses/StatusDescriptor.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/Gameplay/Statuses/StatusesData.h"

namespace Game {

void AddStatusEffect::Apply(IPlayerRunData& playerRunData, const std::vector<PerkParameters>& perkParameters,
                            int upgradeLevel) const {
    // Stays 0 without an error when no parameter is named "Cooldown".
    float cooldown = 0.0f;
    for (const auto& parameter : perkParameters) {
        if (parameter.ParameterName() != "Cooldown") continue;
        cooldown = parameter.Value(upgradeLevel);
        break;
    }
    playerRunData.StatusesData().Add(_statusDescriptor->StatusType(), _statusDescriptor->Duration(), cooldown);
}

}  // namespace Game
