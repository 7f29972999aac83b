/*
 * Checks the run statistics as one running total per statistic, written through a single apply
 * call and read back through a named getter for each. A first apply on fresh data gives the value
 * itself, and later ones add to it. The last test covers a getter whose statistic was never
 * applied.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Game/Backend/Gameplay/Entities/StatisticsData.h"

namespace {

using Game::EStatistic;
using Game::StatisticsData;

TEST(StatisticsDataTest, FirstApplySetsLaterAppliesAdd) {
    StatisticsData statistics;
    statistics.ApplyStatistics(EStatistic::MagnetRange, 0.5f);
    statistics.ApplyStatistics(EStatistic::MagnetRange, 0.25f);
    EXPECT_FLOAT_EQ(statistics.MagnetRange(), 0.75f);
}

// Five different values make a getter wired to the wrong statistic show up, since no two totals
// match.
TEST(StatisticsDataTest, EachPropertyReadsItsOwnStatistic) {
    StatisticsData statistics;
    statistics.ApplyStatistics(EStatistic::MaxHealth, 1.0f);
    statistics.ApplyStatistics(EStatistic::ShootRate, 2.0f);
    statistics.ApplyStatistics(EStatistic::BulletSpeed, 3.0f);
    statistics.ApplyStatistics(EStatistic::MovementSpeed, 4.0f);
    statistics.ApplyStatistics(EStatistic::MagnetRange, 5.0f);
    EXPECT_FLOAT_EQ(statistics.MaxHealth(), 1.0f);
    EXPECT_FLOAT_EQ(statistics.ShootingRate(), 2.0f);
    EXPECT_FLOAT_EQ(statistics.BulletSpeed(), 3.0f);
    EXPECT_FLOAT_EQ(statistics.MovementSpeed(), 4.0f);
    EXPECT_FLOAT_EQ(statistics.MagnetRange(), 5.0f);
}

// The total may drop below zero: 1.0 - 1.5 reads back as -0.5.
TEST(StatisticsDataTest, NegativeDeltasAreNotClamped) {
    StatisticsData statistics;
    statistics.ApplyStatistics(EStatistic::ShootRate, 1.0f);
    statistics.ApplyStatistics(EStatistic::ShootRate, -1.5f);
    EXPECT_FLOAT_EQ(statistics.ShootingRate(), -0.5f);
}

TEST(StatisticsDataTest, ReadingAStatisticNeverSetLogsAndReadsZero) {
    // The read below logs an error on purpose, so console output is off while the capture still
    // receives it.
    Engine::Log::SetConsoleEnabled(false);
    Engine::LogCapture log;
    StatisticsData statistics;
    EXPECT_FLOAT_EQ(statistics.BulletSpeed(), 0.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "BulletSpeed"));
    Engine::Log::SetConsoleEnabled(true);
}

}  // namespace
