/*
 * Covers the configuration side of a level: the ordered list of enemy placements, a single
 * placement and its clone, the defaults of an enemy type, and the lookup of types by id.
 * Placements are shared pointers that refer to an enemy descriptor, so the tests compare addresses
 * where sharing matters and values where copying does.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Game/Backend/Gameplay/Configs/Levels/LevelDescriptor.h"
#include "Engine/Core/Log.h"
#include "Game/DependencyInjection/Config/EnemyDatabase.h"

namespace {

using Game::EnemyDescriptor;
using Game::LevelDescriptor;
using Game::UnitPlaceData;

// Reduces the placements to (wave, lane) pairs in list order, the same key order the sort uses, so
// one comparison checks the whole arrangement.
std::vector<std::pair<int, int>> WaveLane(const LevelDescriptor& level) {
    std::vector<std::pair<int, int>> cells;
    for (const auto& p : level.Placements()) cells.emplace_back(p->WaveIndex(), p->ThreadmillIndex());
    return cells;
}

TEST(LevelDescriptorTest, SortPlacementsOrdersByWaveThenLaneAndKeepsTiesInOrder) {
    EnemyDescriptor a("a", 1, 1), b("b", 1, 1);
    // The constructor takes the lane before the wave, the reverse of the pairs from WaveLane: (a,
    // 2, 0) is lane 2 of wave 0 and shows up as {0, 2}. The last two share cell {0, 1} and differ
    // just in descriptor, which makes the tie order visible.
    LevelDescriptor level({std::make_shared<UnitPlaceData>(a, 0, 1), std::make_shared<UnitPlaceData>(a, 2, 0),
                           std::make_shared<UnitPlaceData>(a, 1, 0), std::make_shared<UnitPlaceData>(b, 1, 0)});
    level.SortPlacements();
    EXPECT_EQ(WaveLane(level), (std::vector<std::pair<int, int>>{{0, 1}, {0, 1}, {0, 2}, {1, 0}}));
    EXPECT_EQ(level.Placements()[0]->Descriptor().Id(), "a");  // equal cells keep their written order
    EXPECT_EQ(level.Placements()[1]->Descriptor().Id(), "b");
}

TEST(LevelDescriptorTest, CopyPlacementsIsANewListOfTheSamePlacements) {
    EnemyDescriptor a("a", 1, 1);
    LevelDescriptor level({std::make_shared<UnitPlaceData>(a, 0, 0), std::make_shared<UnitPlaceData>(a, 1, 0)});
    auto copy = level.CopyPlacements();
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[0].get(), level.Placements()[0].get());
    // Erasing from the copy must not shorten the level's own list, although both hold pointers to
    // the same placements.
    copy.erase(copy.begin());
    EXPECT_EQ(level.Placements().size(), 2u);
}

TEST(LevelDescriptorTest, DefaultsOfANewLayout) {
    LevelDescriptor level;
    EXPECT_EQ(level.Lenght(), 20);
    EXPECT_TRUE(level.CopyPlacements().empty());
}

TEST(UnitPlaceDataTest, CloneKeepsTypeLaneAndWaveWithASingleCellSize) {
    EnemyDescriptor a("a", 1, 1);
    UnitPlaceData placement(a, 3, 7);
    // A size other than 1x1 is set first, so the last check proves that the clone resets it
    // instead of copying it.
    placement.SLOT_SIZE = {2, 2};
    auto clone = placement.Clone();
    EXPECT_NE(clone.get(), &placement);
    // Compares addresses: the clone refers to the same descriptor object, not to an equal one.
    EXPECT_EQ(&clone->Descriptor(), &placement.Descriptor());
    EXPECT_EQ(clone->ThreadmillIndex(), 3);
    EXPECT_EQ(clone->WaveIndex(), 7);
    EXPECT_EQ(clone->Position(), 7);
    EXPECT_EQ(static_cast<UnitPlaceData&>(*clone).SLOT_SIZE, glm::ivec2(1, 1));
}

TEST(EnemyDescriptorTest, DefaultsOfANewType) {
    EnemyDescriptor d;
    EXPECT_EQ(d.MaxHp(), 7);
    EXPECT_EQ(d.HitForce(), -5);
    EXPECT_EQ(d.CoinReward(), 0);
    EXPECT_FLOAT_EQ(d.MaxHealthPercentageUpgrade(), 1.0f);
    EXPECT_FLOAT_EQ(d.HitForcePercentageUpgrade(), 1.0f);
    EXPECT_EQ(d.WavesToUpgrade(), 10);
}

TEST(EnemyDatabaseTest, GetEnemyByFindsTheFirstExactIdAndLogsAMiss) {
    Game::EnemyDatabase db;
    db.Add(EnemyDescriptor("walker", 5, 1));
    db.Add(EnemyDescriptor("Walker", 6, 1));
    // Repeats the first id with other hit points. Getting 5 and not 7 below shows that the
    // earliest entry wins.
    db.Add(EnemyDescriptor("walker", 7, 1));
    ASSERT_NE(db.GetEnemyBy("walker"), nullptr);
    EXPECT_EQ(db.GetEnemyBy("walker")->MaxHp(), 5);
    EXPECT_EQ(db.GetEnemyBy("Walker")->MaxHp(), 6);
    Engine::Log::SetConsoleEnabled(false);
    Engine::LogCapture log;
    EXPECT_EQ(db.GetEnemyBy("walk"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No enemy type with id walk"));
    Engine::Log::SetConsoleEnabled(true);
}

}  // namespace
