/*
 * Checks the price formula and limits of a single upgrade entry, and how a configuration looks
 * entries up by type. A lookup takes the first matching entry and forwards the question to it. A
 * type with no entry is logged as an error and answered with harmless-looking defaults, so callers
 * see a maximum level of 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game/Backend/Meta/Config/MetaStatistic.h"
#include "Game/Backend/Meta/Config/UpgradeMetaStatisticsConfig.h"

#include "Engine/Core/Log.h"

namespace {

using Game::EMetaStatisticType;
using Game::MetaStatistic;

struct PriceCase {
    int basePrice;
    float step;
    std::vector<int> pricesForLevels;  // levels 0, 1, 2, ...
};

// Each price is base + step * level, computed from the base and rounded once. For base 10 and step
// 12.5, level 2 is 10 + 25 = 35; adding 12.5 to the already rounded 22 would give 34.5 instead.
TEST(MetaStatisticTest, UpgradeCostGrowsByStepAndRoundsHalvesToEven) {
    const PriceCase cases[] = {
        {100, 50.0f, {100, 150, 200, 250}},
        {10, 12.5f, {10, 22, 35, 48}},   // 22.5 -> 22, 47.5 -> 48
        {0, 0.5f, {0, 0, 1, 2, 2, 2}},   // 0.5 -> 0, 1.5 -> 2, 2.5 -> 2
        {7, 0.0f, {7, 7, 7}},
        {5, -2.0f, {5, 3, 1, -1}},       // a negative step is taken as written
    };
    for (const auto& c : cases) {
        MetaStatistic stat(EMetaStatisticType::Attack, 0, 1, c.basePrice, c.step);
        for (size_t level = 0; level < c.pricesForLevels.size(); ++level)
            EXPECT_EQ(stat.CalculateUpgradeCost(static_cast<int>(level)), c.pricesForLevels[level])
                << "base " << c.basePrice << " step " << c.step << " level " << level;
    }
}

TEST(MetaStatisticTest, MaxLevelDefaultsToTwenty) {
    MetaStatistic stat(EMetaStatisticType::MaxHealth, 100, 10, 100, 50.0f);
    EXPECT_EQ(stat.MaxLevel(), 20);
    EXPECT_EQ(MetaStatistic().MaxLevel(), 20);
}

TEST(UpgradeMetaStatisticsConfigTest, FindsTheFirstEntryOfAType) {
    // Attack appears twice with clearly different numbers, so reading any value from the later
    // entry would show up. The price at level 2 is 10 + 2 * 5 = 20.
    Game::UpgradeMetaStatisticsConfig config({
        MetaStatistic(EMetaStatisticType::Attack, 1, 2, 10, 5.0f, 3),
        MetaStatistic(EMetaStatisticType::MaxHealth, 100, 10, 100, 50.0f, 7),
        MetaStatistic(EMetaStatisticType::Attack, 99, 99, 99, 99.0f, 99),
    });
    EXPECT_EQ(config.FindDefaultValue(EMetaStatisticType::Attack), 1);
    EXPECT_EQ(config.FindUpgradeValue(EMetaStatisticType::Attack), 2);
    EXPECT_EQ(config.FindMaxLevel(EMetaStatisticType::Attack), 3);
    EXPECT_EQ(config.CalculateUpgradeCost(EMetaStatisticType::Attack, 2), 20);
    EXPECT_EQ(config.FindMaxLevel(EMetaStatisticType::MaxHealth), 7);
}

TEST(UpgradeMetaStatisticsConfigTest, MissingTypeIsLoggedAndReadsAsNothingToBuy) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::LogCapture log;
    Game::UpgradeMetaStatisticsConfig config({MetaStatistic(EMetaStatisticType::Attack, 1, 2, 10, 5.0f)});
    EXPECT_EQ(config.FindMetaStatistic(EMetaStatisticType::GoldPercentageIncome), nullptr);
    // A maximum of 0 means level 0 is already the limit, which is what keeps a missing type from
    // being offered for purchase.
    EXPECT_EQ(config.FindMaxLevel(EMetaStatisticType::GoldPercentageIncome), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No configuration for meta statistic GoldPercentageIncome"));
    Engine::Log::SetConsoleEnabled(true);
}

}  // namespace
