/*
 * Decides whether an upgrade can be bought by comparing the configuration with the stored levels
 * and the gold.
 */
#include "Game/Backend/Meta/MetaStatistics/UpgradeMetaStatisticsProvider.h"

namespace Game {

void UpgradeMetaStatisticsProvider::Construct(IAccountData& accountData, UpgradeMetaStatisticsConfig& config) {
    _accountData = &accountData;
    _config = &config;
}

bool UpgradeMetaStatisticsProvider::CanUpgradeAnyStatistics() {
    // Only loaded types are listed, so the answer is false until the account has loaded its
    // statistics.
    for (auto type : _accountData->MetaStatistics().FindMetaStatistics())
        if (CanUpgrade(type)) return true;
    return false;
}

bool UpgradeMetaStatisticsProvider::CanUpgrade(EMetaStatisticType type) const {
    return HasEnoughMoney(type) && !ReachedMaxLevel(type);
}

bool UpgradeMetaStatisticsProvider::ReachedMaxLevel(EMetaStatisticType type) const {
    // With a maximum of 20, level 19 can still be upgraded and 20 cannot; a stored level above the
    // maximum also counts as reached.
    return _config->FindMaxLevel(type) <= _accountData->MetaStatistics().GetUpgradeLevel(type);
}

bool UpgradeMetaStatisticsProvider::HasEnoughMoney(EMetaStatisticType type) const {
    const int level = _accountData->MetaStatistics().GetUpgradeLevel(type);
    return _config->CalculateUpgradeCost(type, level) <= _accountData->Gold().Amount();
}

}  // namespace Game
