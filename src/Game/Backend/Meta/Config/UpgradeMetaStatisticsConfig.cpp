/*
 * Answers tuning questions by a linear search through the configured entries. The value lookups
 * all go through FindMetaStatistic, so a missing entry is logged on each query and then read as 0.
 */
#include "Game/Backend/Meta/Config/UpgradeMetaStatisticsConfig.h"

#include "Engine/Core/Log.h"

namespace Game {

const MetaStatistic* UpgradeMetaStatisticsConfig::FindMetaStatistic(EMetaStatisticType type) const {
    // The returned pointer refers into _upgradeValues, so replacing the values invalidates it.
    for (const auto& entry : _upgradeValues)
        if (entry.StatisticType() == type) return &entry;
    Engine::Log::Error("[MetaStatistics] No configuration for meta statistic {}", ToString(type));
    return nullptr;
}

int UpgradeMetaStatisticsConfig::FindDefaultValue(EMetaStatisticType type) const {
    const auto* entry = FindMetaStatistic(type);
    return entry ? entry->DefaultValue() : 0;
}

int UpgradeMetaStatisticsConfig::FindUpgradeValue(EMetaStatisticType type) const {
    const auto* entry = FindMetaStatistic(type);
    return entry ? entry->UpgradeValue() : 0;
}

// A missing entry reads as maximum level 0: nothing can be bought for it.
int UpgradeMetaStatisticsConfig::FindMaxLevel(EMetaStatisticType type) const {
    const auto* entry = FindMetaStatistic(type);
    return entry ? entry->MaxLevel() : 0;
}

int UpgradeMetaStatisticsConfig::CalculateUpgradeCost(EMetaStatisticType type, int upgradeLevel) const {
    const auto* entry = FindMetaStatistic(type);
    // A missing entry costs 0, which looks affordable; the maximum level of 0 is what marks it as
    // unavailable.
    return entry ? entry->CalculateUpgradeCost(upgradeLevel) : 0;
}

}  // namespace Game
