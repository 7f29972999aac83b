/*
 * Supplies real statistics and gold objects over a private in-memory store, so code under test can
 * change an account without touching saved data.
 */
#pragma once

#include "Game/Backend/Meta/AccountData/IAccountData.h"
#include "Game/Support/MetaConfigs.h"
#include "Game/Support/FakeSaveStore.h"

namespace GameTest {

// An account with the test meta configuration loaded from an empty store (MaxHealth 100).
class FakeAccountData : public Game::IAccountData {
public:
    FakeAccountData() {
        // Loads each of the three statistics that MakeMetaConfig defines.
        _meta.LoadStatistic(Game::EMetaStatisticType::Attack);
        _meta.LoadStatistic(Game::EMetaStatisticType::MaxHealth);
        _meta.LoadStatistic(Game::EMetaStatisticType::GoldPercentageIncome);
    }
    Game::MetaStatisticsData& MetaStatistics() override { return _meta; }
    Game::Currency& Gold() override { return _gold; }

private:
    // Must stay above the members below: the statistics are built from the store and the
    // configuration, the gold from the store.
    FakeSaveStore _store;
    Game::UpgradeMetaStatisticsConfig _config = MakeMetaConfig();
    Game::MetaStatisticsData _meta{_config, _store};
    Game::Currency _gold{_store};
};

}  // namespace GameTest
