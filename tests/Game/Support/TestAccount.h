#pragma once

#include "Game/Backend/Meta/AccountData/AccountData.h"
#include "Game/Support/FakeUpdateProvider.h"
#include "Game/Support/MetaConfigs.h"

namespace GameTest {

// A started account over whatever store Prefs points at (use with PrefsScope). Attack starts at 0
// and grows by 2 per level; income starts at 0.
struct TestAccount {
    TestAccount() : TestAccount(MakeMetaConfig()) {}
    explicit TestAccount(Game::UpgradeMetaStatisticsConfig cfg) : config(std::move(cfg)) {
        account.Construct(updates, config);
        updates.Start();
    }
    FakeUpdateProvider updates;
    Game::UpgradeMetaStatisticsConfig config;
    Game::AccountData account;
};

}  // namespace GameTest
