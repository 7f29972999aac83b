/*
 * Drives the biome progression through a fake save store holding three integers: biome, level
 * within the biome and an overall level counter. The fixture builds three biomes of three levels;
 * tests write a position into the store, call the provider and compare what is stored or read
 * afterwards. The provider looks at the store on later calls, so a position written after its
 * construction still counts. The last two tests use the biome catalogue alone and pin down how it
 * clamps indices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Game/Backend/Gameplay/Flow/BiomeProvider.h"
#include "Game/Support/LevelBuilders.h"
#include "Game/Support/FakeSaveStore.h"

namespace {

using Game::BiomeProvider;

// The three stored integers as one value, so a whole walk through the levels can be compared as a
// vector.
struct Position {
    int biome;
    int biomeLevel;
    int counter;
    bool operator==(const Position&) const = default;
};

// GoogleTest finds this by argument lookup and prints positions as (1,0,3) when a comparison
// fails.
std::ostream& operator<<(std::ostream& os, const Position& p) {
    return os << "(" << p.biome << "," << p.biomeLevel << "," << p.counter << ")";
}

class BiomeProviderTest : public ::testing::Test {
protected:
    BiomeProviderTest() {
        Engine::Log::SetConsoleEnabled(false);
        provider.Construct(biomes, store);
    }
    ~BiomeProviderTest() override { Engine::Log::SetConsoleEnabled(true); }

    // Missing keys read as 0, so an untouched store gives (0,0,0), the same as the first level of
    // the first biome.
    Position Stored() const {
        return {store.GetInt("currentBiome", 0), store.GetInt("currentBiomeLevel", 0),
                store.GetInt("currentLevel", 0)};
    }
    void Store(int biome, int level, int counter) {
        store.SetInt("currentBiome", biome);
        store.SetInt("currentBiomeLevel", level);
        store.SetInt("currentLevel", counter);
    }

    GameTest::FakeSaveStore store;
    // Must stay above the biomes, whose initialiser uses it; members are initialised in
    // declaration order.
    Game::EnemyDescriptor enemy{"walker", 5, 1};
    Game::BiomeDatabase biomes = GameTest::MakeBiomes(enemy, {3, 3, 3});
    BiomeProvider provider;
};

TEST_F(BiomeProviderTest, StoredBiomeIsClampedIntoTheCatalogue) {
    // Valid indices are 0 to 2: -5 reads as 0, while 3 and 10 read as 2.
    const std::pair<int, int> cases[] = {{-5, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 2}, {10, 2}};
    for (auto [stored, expected] : cases) {
        store.SetInt("currentBiome", stored);
        EXPECT_EQ(provider.CurrentBiomeIndex(), expected) << stored;
    }
}

TEST_F(BiomeProviderTest, FreshInstallStartsAtTheFirstLevel) {
    EXPECT_EQ(provider.CurrentBiomeIndex(), 0);
    EXPECT_EQ(provider.GetCurrentBiomeLevel(0), 0);
    EXPECT_EQ(provider.CurrentLevel(), 0);
    EXPECT_EQ(provider.CurrentBiomeName(), "Biome0");
    EXPECT_EQ(provider.AmountOfEnemiesOnCurrentLevel(), 1);
}

TEST_F(BiomeProviderTest, PassedBiomesRead999LockedOnesMinusOne) {
    Store(1, 2, 5);
    // Biome 1 is current. Lower indices, even -1, count as passed and read 999; higher ones read
    // -1, whether or not the catalogue has them.
    const std::pair<int, int> cases[] = {{-1, 999}, {0, 999}, {1, 2}, {2, -1}, {7, -1}};
    for (auto [biome, level] : cases) EXPECT_EQ(provider.GetCurrentBiomeLevel(biome), level) << biome;
    EXPECT_TRUE(provider.IsBiomeUnlocked(0));
    EXPECT_TRUE(provider.IsBiomeUnlocked(1));
    EXPECT_FALSE(provider.IsBiomeUnlocked(2));
    EXPECT_TRUE(provider.IsBiomeCompleted(0));
    EXPECT_FALSE(provider.IsBiomeCompleted(1));
    EXPECT_EQ(provider.CurrentBiomeName(), "Biome1");
    EXPECT_EQ(provider.AmountOfEnemiesOnCurrentLevel(), 13);  // biome 1, level 2
}

TEST_F(BiomeProviderTest, WinsWalkThroughTheLevelsAndIntoTheNextBiome) {
    Engine::LogCapture log;
    std::vector<Position> seen{Stored()};
    for (int i = 0; i < 3; ++i) {
        provider.CompleteLevel();
        seen.push_back(Stored());
    }
    // The third win leaves level 2, the last of three, so the biome rises and its level returns to
    // 0. The counter does not restart: it goes on to 3.
    EXPECT_EQ(seen, (std::vector<Position>{{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {1, 0, 3}}));
    // Entering a new biome logs two lines, the biome first and then its level 0.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"[Biome] Unlock level : 0 - 1", "[Biome] Unlock level : 0 - 2",
                                                     "[Biome] Unlock biome: 1", "[Biome] Unlock level : 1 - 0"}));
}

TEST_F(BiomeProviderTest, WinningTheLastBiomeReplaysItFromItsFirstLevel) {
    // The last level of the last biome. The win stores biome 3, one past the catalogue, and reads
    // clamp it back to 2, which is why biome 2 is still current and not completed.
    Store(2, 2, 8);
    provider.CompleteLevel();
    EXPECT_EQ(Stored(), (Position{3, 0, 9}));
    EXPECT_EQ(provider.CurrentBiomeIndex(), 2);
    EXPECT_EQ(provider.GetCurrentBiomeLevel(2), 0);
    EXPECT_FALSE(provider.IsBiomeCompleted(2));
    provider.CompleteLevel();  // a replay still counts
    EXPECT_EQ(Stored(), (Position{3, 1, 10}));  // only a biome unlock writes the biome
}

TEST_F(BiomeProviderTest, ABiomeLevelPastTheEndPlaysTheLastLevelAndUnlocksTheNextBiome) {
    Store(0, 7, 4);
    EXPECT_EQ(provider.AmountOfEnemiesOnCurrentLevel(), 3);  // biome 0's last level
    provider.CompleteLevel();
    EXPECT_EQ(Stored(), (Position{1, 0, 5}));
}

TEST_F(BiomeProviderTest, OverrideAssumesThreeLevelsPerBiomeForTheCounter) {
    Engine::LogCapture log;
    provider.OverrideData(2, 1);
    // The counter is worked out as 2 * 3 + 1 = 7.
    EXPECT_EQ(Stored(), (Position{2, 1, 7}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BiomeProviderTest, LevelUnlockedComparesTheCurrentBiomeAgainstTheOverallCounter) {
    // The counter is 4 while the level in biome 1 is 0. For the current biome the asked level is
    // held against the counter, so 4 is unlocked and 5 is not. A passed biome accepts even level
    // 50, and a later one refuses level 0.
    Store(1, 0, 4);
    struct Case {
        int biome, level;
        bool unlocked;
    };
    const Case cases[] = {{0, 50, true}, {2, 0, false}, {1, 4, true}, {1, 5, false}, {1, 1, true}};
    for (const auto& c : cases) EXPECT_EQ(provider.IsBiomeLevelUnlocked(c.biome, c.level), c.unlocked) << c.biome << "," << c.level;
}

TEST(BiomeDatabaseTest, LevelLookupClampsToTheBiomesLevels) {
    Game::EnemyDescriptor enemy{"walker", 5, 1};
    auto db = GameTest::MakeBiomes(enemy, {2, 4});
    EXPECT_EQ(db.BiomeCount(), 2);
    EXPECT_EQ(db.GetBiomeSetting(1).maxLevel(), 4);
    EXPECT_EQ(db.AmountEnemiesOnLevel(0, 0), 1);
    EXPECT_EQ(db.AmountEnemiesOnLevel(0, 1), 2);
    EXPECT_EQ(db.AmountEnemiesOnLevel(0, 9), 2);
    // The enemy counts in these tests fit biome * 10 + level + 1, here 10 + 3 + 1 = 14.
    EXPECT_EQ(db.AmountEnemiesOnLevel(1, 3), 14);
    // Comparing addresses shows that level 99 yields the biome's own last descriptor and not a
    // copy.
    EXPECT_EQ(&db.GetLevelDescriptor(1, 99), db.GetBiomeSetting(1).levels.back().get());
    EXPECT_FALSE(db.IsLastLevel(0, 0));
    EXPECT_TRUE(db.IsLastLevel(0, 1));
    EXPECT_TRUE(db.IsLastLevel(0, 5));
    EXPECT_EQ(db.GetBiomeName(1), "Biome1");
}

TEST(BiomeDatabaseTest, IndicesOutsideTheCatalogueAreClampedAndLogged) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::LogCapture log;
    Game::EnemyDescriptor enemy{"walker", 5, 1};
    auto db = GameTest::MakeBiomes(enemy, {2, 4});
    EXPECT_EQ(db.GetBiomeName(5), "Biome1");
    EXPECT_EQ(db.AmountEnemiesOnLevel(0, -1), 1);  // a locked biome's -1 reads as the first level
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No biome at index 5"));
    Engine::Log::SetConsoleEnabled(true);
}

}  // namespace
