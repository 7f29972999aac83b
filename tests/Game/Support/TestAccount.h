#pragma once

#include "Game/Backend/Meta/AccountData/AccountData.h"
#include "Game/Support/FakeSaveStore.h"
#include "Game/Support/FakeUpdateProvider.h"
#include "Game/Support/MetaConfigs.h"

namespace GameTest {

// A started account over the given store (fill it first for stored gold or levels). Attack starts
// at 0 and grows by 2 per level; income starts at 0.
struct TestAccount {
    explicit TestAccount(FakeSaveStore& store) : TestAccount(store, MakeMetaConfig()) {}
    TestAccount(FakeSaveStore& store, Game::UpgradeMetaStatisticsConfig cfg) : config(std::move(cfg)) {
        account.Construct(updates, config, store);
        updates.Start();
    }
    FakeUpdateProvider updates;
    Game::UpgradeMetaStatisticsConfig config;
    Game::AccountData account;
};

}  // namespace GameTest
