#pragma once

#include "Game/Backend/Meta/Config/UpgradeMetaStatisticsConfig.h"

namespace GameTest {

// A configuration with all three upgrades; values chosen so each reads differently.
inline Game::UpgradeMetaStatisticsConfig MakeMetaConfig(int attackMaxLevel = 20) {
    using Game::EMetaStatisticType;
    using Game::MetaStatistic;
    return Game::UpgradeMetaStatisticsConfig({
        MetaStatistic(EMetaStatisticType::Attack, 0, 2, 50, 25.0f, attackMaxLevel),
        MetaStatistic(EMetaStatisticType::MaxHealth, 100, 10, 100, 50.0f),
        MetaStatistic(EMetaStatisticType::GoldPercentageIncome, 0, 5, 200, 100.0f),
    });
}

}  // namespace GameTest
