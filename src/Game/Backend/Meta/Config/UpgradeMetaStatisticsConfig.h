#pragma once

#include <utility>
#include <vector>

#include "Game/Backend/Meta/Config/MetaStatistic.h"

namespace Game {

// Designer tuning of every permanent upgrade. Loading guarantees an entry for each upgrade type;
// the Find* operations still answer safely (null / 0 with an error line) if one is missing.
class UpgradeMetaStatisticsConfig {
public:
    UpgradeMetaStatisticsConfig() = default;
    explicit UpgradeMetaStatisticsConfig(std::vector<MetaStatistic> upgradeValues)
        : _upgradeValues(std::move(upgradeValues)) {}

    const std::vector<MetaStatistic>& UpgradeValues() const { return _upgradeValues; }
    void SetUpgradeValues(std::vector<MetaStatistic> values) { _upgradeValues = std::move(values); }

    // The first entry configuring `type`, or null (logged) when none does.
    const MetaStatistic* FindMetaStatistic(EMetaStatisticType type) const;
    int FindDefaultValue(EMetaStatisticType type) const;
    int FindUpgradeValue(EMetaStatisticType type) const;
    int FindMaxLevel(EMetaStatisticType type) const;
    int CalculateUpgradeCost(EMetaStatisticType type, int upgradeLevel) const;

private:
    std::vector<MetaStatistic> _upgradeValues;
};

}  // namespace Game
