/*
 * Builds gold and upgrade values on the save store, then waits for the provider's start event to
 * load the three upgrades.
 */
#include "Game/Backend/Meta/AccountData/AccountData.h"

namespace Game {

void AccountData::Construct(IUpdateProvider& updateProvider, UpgradeMetaStatisticsConfig& upgradeMetaStatisticsConfig,
                            ISaveStore& saveStore) {
    _upgradeMetaStatisticsConfig = &upgradeMetaStatisticsConfig;
    _metaStatisticsData = std::make_unique<MetaStatisticsData>(upgradeMetaStatisticsConfig, saveStore);
    _gold = std::make_unique<Currency>(saveStore);
    _updateProvider = &updateProvider;
    _updateProvider->OnStart().Add<&AccountData::Initialize>(this);
}

void AccountData::Initialize() {
    // Unsubscribing keeps a later start event from loading again; LoadStatistic adds to values
    // already held, so they would double.
    _updateProvider->OnStart().Remove<&AccountData::Initialize>(this);
    LoadStatistic(EMetaStatisticType::Attack);
    LoadStatistic(EMetaStatisticType::MaxHealth);
    LoadStatistic(EMetaStatisticType::GoldPercentageIncome);
}

}  // namespace Game
