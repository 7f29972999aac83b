/*
 * Verifies how upgrade levels in a save store become statistic values. Loading a type adds its
 * default plus one step per stored level; upgrading adds one more step and saves the raised level
 * at once. A type must be loaded before it is read, otherwise the read logs an error and yields
 * zero. Neither loading twice nor upgrading past the limit is prevented here, so callers carry
 * those checks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Log.h"
#include "Game/Backend/Meta/MetaStatistics/MetaStatisticsData.h"
#include "Game/Support/MetaConfigs.h"
#include "Game/Support/FakeSaveStore.h"

namespace {

using Game::EMetaStatisticType;
using Game::MetaStatisticsData;

class MetaStatisticsDataTest : public ::testing::Test {
protected:
    GameTest::FakeSaveStore store;
    Game::UpgradeMetaStatisticsConfig config = GameTest::MakeMetaConfig();
};

// These strings are the names under which progress is saved. Changing one would make existing
// saves read as level 0 for that statistic.
TEST_F(MetaStatisticsDataTest, SaveKeysUseTheMemberName) {
    EXPECT_EQ(MetaStatisticsData::UpgradeLevelKey(EMetaStatisticType::Attack), "MetaStatisticAttack_UpgradeLevel");
    EXPECT_EQ(MetaStatisticsData::UpgradeLevelKey(EMetaStatisticType::MaxHealth), "MetaStatisticMaxHealth_UpgradeLevel");
    EXPECT_EQ(MetaStatisticsData::UpgradeLevelKey(EMetaStatisticType::GoldPercentageIncome),
              "MetaStatisticGoldPercentageIncome_UpgradeLevel");
}

TEST_F(MetaStatisticsDataTest, FreshInstallReadsTheDefaults) {
    MetaStatisticsData data(config, store);
    data.LoadStatistic(EMetaStatisticType::Attack);
    data.LoadStatistic(EMetaStatisticType::MaxHealth);
    data.LoadStatistic(EMetaStatisticType::GoldPercentageIncome);
    EXPECT_FLOAT_EQ(data.Attack(), 0.0f);
    EXPECT_FLOAT_EQ(data.MaxHealth(), 100.0f);
    EXPECT_FLOAT_EQ(data.GoldPercentageIncome(), 0.0f);
    for (auto t : data.FindMetaStatistics()) EXPECT_EQ(data.GetUpgradeLevel(t), 0);
}

TEST_F(MetaStatisticsDataTest, StoredLevelsAddOneStepEachAndUpgradeAddsAndSavesOneMore) {
    store.SetInt("MetaStatisticMaxHealth_UpgradeLevel", 3);
    MetaStatisticsData data(config, store);
    data.LoadStatistic(EMetaStatisticType::MaxHealth);
    // The default of 100 plus three steps of 10 gives 130, and the purchase below makes it 140.
    EXPECT_FLOAT_EQ(data.MaxHealth(), 130.0f);
    data.UpgradeStatistic(EMetaStatisticType::MaxHealth);
    EXPECT_FLOAT_EQ(data.MaxHealth(), 140.0f);
    EXPECT_EQ(store.Durable("MetaStatisticMaxHealth_UpgradeLevel", -1), 4);  // flushed with the purchase
    EXPECT_EQ(data.GetUpgradeLevel(EMetaStatisticType::MaxHealth), 4);
}

TEST_F(MetaStatisticsDataTest, UpgradeDoesNotCheckTheMaximumLevel) {
    Game::UpgradeMetaStatisticsConfig capped = GameTest::MakeMetaConfig(/*attackMaxLevel=*/1);
    store.SetInt("MetaStatisticAttack_UpgradeLevel", 1);
    MetaStatisticsData data(capped, store);
    data.LoadStatistic(EMetaStatisticType::Attack);
    // The limit is 1 and level 1 is already owned, yet the level becomes 2 and the value 2 * 2 =
    // 4. The maximum is enforced by the upgrade provider's check, which has to come before this
    // call.
    data.UpgradeStatistic(EMetaStatisticType::Attack);
    EXPECT_EQ(data.GetUpgradeLevel(EMetaStatisticType::Attack), 2);
    EXPECT_FLOAT_EQ(data.Attack(), 4.0f);
}

TEST_F(MetaStatisticsDataTest, TypesAreListedInLoadOrderAndLoadingTwiceCountsTwice) {
    MetaStatisticsData data(config, store);
    data.LoadStatistic(EMetaStatisticType::GoldPercentageIncome);
    data.LoadStatistic(EMetaStatisticType::MaxHealth);
    // The second load adds the default of 100 again, giving 200, while the type is still listed
    // once. Load each type a single time.
    data.LoadStatistic(EMetaStatisticType::MaxHealth);
    EXPECT_EQ(data.FindMetaStatistics(),
              (std::vector<EMetaStatisticType>{EMetaStatisticType::GoldPercentageIncome, EMetaStatisticType::MaxHealth}));
    EXPECT_FLOAT_EQ(data.MaxHealth(), 200.0f);
}

TEST_F(MetaStatisticsDataTest, ReadingAnUnloadedTypeIsLoggedAndReadsZero) {
    Engine::Log::SetConsoleEnabled(false);
    // The capture has to be in place before the read, since that read is what logs the error.
    Engine::LogCapture log;
    MetaStatisticsData data(config, store);
    EXPECT_FLOAT_EQ(data.Attack(), 0.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Meta statistic Attack read before it was loaded"));
    Engine::Log::SetConsoleEnabled(true);
}

}  // namespace
