/*
 * Loads the game's real data folder and checks that it parses without errors and holds the content
 * the levels rely on. The fixture runs three loaders and a cross-check before each test, in an
 * order that matters: the arena's lane count feeds the run content, whose levels per biome feed
 * the player content. All of them report into one error list, which tests print on failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Game/Backend/Data/LoadEnemies.h"
#include "Game/Backend/Data/LoadPlayerContent.h"
#include "Game/Backend/Data/LoadRunContent.h"
#include "Game/Backend/Data/LoadArena.h"

namespace {

class ShippedRunDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path dir = std::filesystem::path(LB_ASSETS_DIR) / "data";
        arenaLoaded = Game::LoadArena(dir, "assets/data", errors, arena);
        runLoaded = Game::LoadRunContent(dir, "assets/data", errors, arena.LaneCount(), run);
        playerLoaded = Game::LoadPlayerContent(dir, "assets/data", errors, run.LevelsPerBiome(), player);
        // Runs last because it compares both earlier results: the enemies come from the run
        // content and the hit effects from the player content.
        deathEffectsOk = Game::CheckEnemyDeathEffects(run.enemies, player.hitEffects, "assets/data", errors);
    }
    std::string AllErrors() const {
        std::string all;
        for (const auto& line : errors.Lines()) all += line + "\n";
        return all;
    }

    Game::DataErrors errors;
    Game::ArenaSettings arena;
    Game::RunContent run;
    Game::PlayerContent player;
    bool arenaLoaded = false, runLoaded = false, playerLoaded = false, deathEffectsOk = false;
};

TEST_F(ShippedRunDataTest, LoadsClean) {
    EXPECT_TRUE(arenaLoaded && runLoaded && playerLoaded && deathEffectsOk) << AllErrors();
    EXPECT_TRUE(errors.Empty()) << AllErrors();
}

// The shape the game's content promises: three biomes of five levels that use every lane, every
// upgrade configured, and the enemy roles the levels are built from.
TEST_F(ShippedRunDataTest, ContentHasThreeBiomesOfFiveLevelsOverEveryLane) {
    ASSERT_EQ(run.biomes.BiomeCount(), 3);
    std::set<std::string> names;
    for (const auto& biome : run.biomes.BiomSettingsList()) {
        names.insert(biome.biomeName);
        EXPECT_EQ(biome.maxLevel(), 5) << biome.biomeName;
        // Starts again at 0 for each biome, so a biome may open with a smaller level than the last
        // one ended with.
        int previous = 0;
        for (const auto& level : biome.levels) {
            // A set counts each lane once: placements on lanes 0, 0 and 2 give a size of 2,
            // however many enemies there are.
            std::set<int> lanes;
            for (const auto& p : level->Placements()) lanes.insert(p->ThreadmillIndex());
            EXPECT_EQ(static_cast<int>(lanes.size()), arena.LaneCount()) << level->Id();
            // Waves grow: no level of a biome is smaller than the one before it.
            const int count = static_cast<int>(level->Placements().size());
            EXPECT_GE(count, previous) << level->Id();
            previous = count;
        }
    }
    EXPECT_EQ(names.size(), 3u);

    bool dashWithBlast = false, turret = false;
    for (const auto& enemy : run.enemies.Enemies()) {
        for (const auto& attack : enemy->Attacks()) {
            if (attack.kind == Game::EnemyAttackKind::ProjectileAttack) turret = true;
            // The dash and the death effect must belong to the same enemy; two enemies with one
            // trait each do not satisfy it.
            if (attack.kind == Game::EnemyAttackKind::DashAndAttack && !enemy->DeathEffects().empty()) dashWithBlast = true;
        }
    }
    EXPECT_TRUE(dashWithBlast);
    EXPECT_TRUE(turret);
    EXPECT_EQ(run.metaDescriptors.size(), 3u);
}

// The first two won levels pay at least the cheapest first upgrade at the starting income.
TEST_F(ShippedRunDataTest, FirstRunsPayForAnUpgrade) {
    ASSERT_TRUE(errors.Empty()) << AllErrors();
    int coins = 0;
    for (int level = 0; level < 2; ++level)
        for (const auto& p : run.biomes.GetLevelDescriptor(0, level).Placements()) coins += p->Descriptor().CoinReward();
    const float income = static_cast<float>(run.metaUpgrades.FindDefaultValue(Game::EMetaStatisticType::GoldPercentageIncome));
    // The income is a percentage and the cast drops the fraction: 150 percent of 7 coins is 10.5,
    // paid as 10.
    const int paid = static_cast<int>(income / 100.0f * static_cast<float>(coins));
    // A starting value far above a normal cost, so an empty upgrade list fails the payment check
    // instead of passing it.
    int cheapest = 1 << 30;
    for (const auto& stat : run.metaUpgrades.UpgradeValues()) cheapest = std::min(cheapest, stat.CalculateUpgradeCost(0));
    EXPECT_GE(paid, cheapest);
    EXPECT_GT(cheapest, 0);  // a fresh install starts without the upgrade phase
}

}  // namespace
