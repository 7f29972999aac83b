#include "Game/Backend/Meta/Config/MetaStatistic.h"

#include <cmath>

namespace Game {

int MetaStatistic::CalculateUpgradeCost(int upgradeLevel) const {
    // Single precision on purpose: designers see prices computed exactly this way.
    const float price = static_cast<float>(_basePrice) + _priceMultiplier * static_cast<float>(upgradeLevel);
    // nearbyint rounds in the current mode; the default (to nearest, ties to even) is what we want.
    return static_cast<int>(std::nearbyint(price));
}

}  // namespace Game
