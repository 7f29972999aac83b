/*
 * Checks how an account loads gold and upgrade levels from a save store, and how a provider
 * decides which upgrades can be bought. Gold is available as soon as the account is constructed,
 * but the meta statistics are loaded only when the update provider raises its start event. The
 * provider combines that account with a price configuration, so it needs the start event to have
 * run before it can find anything to upgrade. All tests share a fake store and a fake update
 * provider that fires on demand.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Game/Backend/Meta/AccountData/AccountData.h"
#include "Game/Backend/Meta/MetaStatistics/UpgradeMetaStatisticsProvider.h"
#include "Game/Support/FakeUpdateProvider.h"
#include "Game/Support/MetaConfigs.h"
#include "Game/Support/FakeSaveStore.h"

namespace {

using Game::EMetaStatisticType;

class AccountDataTest : public ::testing::Test {
protected:
    GameTest::FakeSaveStore store;
    GameTest::FakeUpdateProvider updates;
    Game::UpgradeMetaStatisticsConfig config = GameTest::MakeMetaConfig();
};

TEST_F(AccountDataTest, GoldIsReadyAtConstructionAndUpgradesAfterTheFirstFrame) {
    // The store is filled before Construct because gold is read there; a later write would not be
    // seen by the first check.
    store.SetInt("CurrencyAmount", 75);
    store.SetInt("MetaStatisticAttack_UpgradeLevel", 2);
    Game::AccountData account;
    account.Construct(updates, config, store);
    EXPECT_EQ(account.Gold().Amount(), 75);
    EXPECT_TRUE(account.MetaStatistics().FindMetaStatistics().empty());

    updates.Start();
    EXPECT_EQ(account.MetaStatistics().FindMetaStatistics(),
              (std::vector<EMetaStatisticType>{EMetaStatisticType::Attack, EMetaStatisticType::MaxHealth,
                                               EMetaStatisticType::GoldPercentageIncome}));
    // Two stored levels at 2 per level, on a default of 0, give 4. MaxHealth has no stored level
    // and stays at its default of 100.
    EXPECT_FLOAT_EQ(account.MetaStatistics().Attack(), 4.0f);
    EXPECT_FLOAT_EQ(account.MetaStatistics().MaxHealth(), 100.0f);

    updates.Start();  // unsubscribed after the first run: nothing is counted twice
    EXPECT_FLOAT_EQ(account.MetaStatistics().Attack(), 4.0f);
    EXPECT_EQ(updates.OnStart().Count(), 0);
}

TEST_F(AccountDataTest, MissingConfigurationIsLoggedAndTheOtherUpgradesStillLoad) {
    // The error below is expected, so console output is muted for the test and restored at its
    // end. The capture must exist before the start event, which is when the message is logged.
    Engine::Log::SetConsoleEnabled(false);
    Engine::LogCapture log;
    // MaxHealth is left out on purpose. Loading must log it, skip it and still go on to
    // GoldPercentageIncome.
    Game::UpgradeMetaStatisticsConfig partial({Game::MetaStatistic(EMetaStatisticType::Attack, 0, 2, 50, 25.0f),
                                               Game::MetaStatistic(EMetaStatisticType::GoldPercentageIncome, 0, 5, 200, 100.0f)});
    Game::AccountData account;
    account.Construct(updates, partial, store);
    updates.Start();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No configuration for meta statistic MaxHealth"));
    EXPECT_EQ(account.MetaStatistics().FindMetaStatistics(),
              (std::vector<EMetaStatisticType>{EMetaStatisticType::Attack, EMetaStatisticType::GoldPercentageIncome}));
    Engine::Log::SetConsoleEnabled(true);
}

class UpgradeMetaStatisticsProviderTest : public AccountDataTest {
protected:
    // Runs the steps in the order the provider depends on: construct the account, fire the start
    // event that loads the upgrades, then attach the provider.
    Game::AccountData& Start(Game::UpgradeMetaStatisticsConfig& cfg) {
        account.Construct(updates, cfg, store);
        updates.Start();
        provider.Construct(account, cfg);
        return account;
    }
    Game::AccountData account;
    Game::UpgradeMetaStatisticsProvider provider;
};

TEST_F(UpgradeMetaStatisticsProviderTest, AnUpgradeIsAffordableWhenTheNextPriceIsCoveredAndBelowTheMaximum) {
    // Attack costs 50 + 25 per owned level, max 2 levels; the others cost 100+ and 200+.
    struct Case {
        int gold;
        int attackLevel;
        bool canUpgradeAttack;
        bool canUpgradeAny;
    };
    // Attack costs 50 at level 0 and 75 at level 1, so 49 and 74 fall one short while 50 and 75
    // are just enough. At level 2 the limit blocks it whatever the gold.
    const Case cases[] = {
        {49, 0, false, false}, {50, 0, true, true},   {74, 1, false, false}, {75, 1, true, true},
        {99, 2, false, false},  // maximum reached even though the money would suffice
        {100, 2, false, true},  // MaxHealth's 100 is affordable
    };
    Game::UpgradeMetaStatisticsConfig cfg = GameTest::MakeMetaConfig(/*attackMaxLevel=*/2);
    Start(cfg);
    for (const auto& c : cases) {
        account.Gold().ChangeValue(c.gold);
        // The level is written straight to the store after loading, and the changed answers show
        // that the provider's checks pick up the stored level at the time of the call.
        store.SetInt("MetaStatisticAttack_UpgradeLevel", c.attackLevel);
        EXPECT_EQ(provider.CanUpgrade(EMetaStatisticType::Attack), c.canUpgradeAttack) << c.gold << " " << c.attackLevel;
        EXPECT_EQ(provider.CanUpgradeAnyStatistics(), c.canUpgradeAny) << c.gold << " " << c.attackLevel;
    }
}

TEST_F(UpgradeMetaStatisticsProviderTest, MaximumLevelIsNeverAffordable) {
    // With a limit of 0 the starting level 0 already counts as the maximum. The money check passes
    // on its own, so the refusal comes from the level check.
    Game::UpgradeMetaStatisticsConfig cfg = GameTest::MakeMetaConfig(/*attackMaxLevel=*/0);
    Start(cfg);
    account.Gold().ChangeValue(1'000'000);
    EXPECT_TRUE(provider.HasEnoughMoney(EMetaStatisticType::Attack));
    EXPECT_TRUE(provider.ReachedMaxLevel(EMetaStatisticType::Attack));
    EXPECT_FALSE(provider.CanUpgrade(EMetaStatisticType::Attack));
}

TEST_F(UpgradeMetaStatisticsProviderTest, FreshInstallCanUpgradeOnlyWhenSomeFirstLevelIsFree) {
    Game::UpgradeMetaStatisticsConfig paid = GameTest::MakeMetaConfig();
    Start(paid);
    EXPECT_FALSE(provider.CanUpgradeAnyStatistics());

    // MaxHealth has a base price of 0, which an empty purse covers, while the other two cost 100.
    // That one entry is enough to turn the overall answer to true.
    Game::UpgradeMetaStatisticsConfig free({Game::MetaStatistic(EMetaStatisticType::Attack, 0, 1, 100, 1.0f),
                                            Game::MetaStatistic(EMetaStatisticType::MaxHealth, 100, 1, 0, 10.0f),
                                            Game::MetaStatistic(EMetaStatisticType::GoldPercentageIncome, 0, 1, 100, 1.0f)});
    Game::AccountData other;
    GameTest::FakeUpdateProvider otherUpdates;
    other.Construct(otherUpdates, free, store);
    otherUpdates.Start();
    Game::UpgradeMetaStatisticsProvider otherProvider;
    otherProvider.Construct(other, free);
    EXPECT_TRUE(otherProvider.CanUpgradeAnyStatistics());
}

TEST_F(UpgradeMetaStatisticsProviderTest, NothingLoadedMeansNothingToUpgrade) {
    // Without loaded statistics there are no candidates to test, so even a large amount of gold
    // yields false.
    account.Construct(updates, config, store);  // first frame not run yet
    provider.Construct(account, config);
    account.Gold().ChangeValue(1'000'000);
    EXPECT_FALSE(provider.CanUpgradeAnyStatistics());
}

}  // namespace
