#pragma once

#include "Game/Backend/Meta/MetaStatistics/EMetaStatisticType.h"

namespace Game {

// One permanent upgrade's tuning: its value at level 0, what each level adds and what levels cost.
class MetaStatistic {
public:
    static constexpr int DEFAULT_MAX_LEVEL = 20;

    MetaStatistic() = default;
    MetaStatistic(EMetaStatisticType type, int defaultValue, int upgradeValue, int basePrice, float priceMultiplier,
                  int maxLevel = DEFAULT_MAX_LEVEL)
        : statisticType(type),
          _defaultValue(defaultValue),
          _upgradeValue(upgradeValue),
          _basePrice(basePrice),
          _priceMultiplier(priceMultiplier),
          _maxLevel(maxLevel) {}

    EMetaStatisticType StatisticType() const { return statisticType; }
    int DefaultValue() const { return _defaultValue; }
    int UpgradeValue() const { return _upgradeValue; }
    int BasePrice() const { return _basePrice; }
    float PriceMultiplier() const { return _priceMultiplier; }
    int MaxLevel() const { return _maxLevel; }

    // The price of the next level for a player owning `upgradeLevel` levels: the price grows by
    // _priceMultiplier per level, rounded to the nearest integer with halves going to even.
    int CalculateUpgradeCost(int upgradeLevel) const;

    EMetaStatisticType statisticType = EMetaStatisticType::Attack;

private:
    int _defaultValue = 0;
    int _upgradeValue = 0;
    int _basePrice = 0;
    float _priceMultiplier = 0.0f;
    int _maxLevel = DEFAULT_MAX_LEVEL;
};

}  // namespace Game
