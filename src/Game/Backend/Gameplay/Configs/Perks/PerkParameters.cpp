/*
 * Reads a parameter's number for a perk level, with a bounds check.
 */
#include "Game/Backend/Gameplay/Configs/Perks/PerkParameters.h"

#include "Engine/Core/Log.h"

namespace Game {

float PerkParameters::Value(int upgradeLevel) const {
    // With two values, levels 0 and 1 pass and 2 is logged.
    if (upgradeLevel < 0 || upgradeLevel >= static_cast<int>(_values.size())) {
        Engine::Log::Error("[Perks] Parameter {} has no value for level {}", _parameterName, upgradeLevel);
        return 0.0f;
    }
    return _values[static_cast<size_t>(upgradeLevel)];
}

}  // namespace Game
