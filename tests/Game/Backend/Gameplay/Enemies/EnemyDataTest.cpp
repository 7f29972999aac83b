/*
 * Follows one enemy from creation through its ticks to its death. Its hit points and force are
 * computed from a descriptor, the completed level and the wave. Each tick then ages it, runs down
 * its statuses and moves it toward the player when a forward physics probe finds room. Damage
 * passes through a grace period based on that age and gains the account's attack bonus. The
 * fixture supplies a fake save store and fake physics, so tests place bodies by hand and read back
 * the probes made.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Game/Backend/Gameplay/Configs/Enemies/EnemyDescriptor.h"
#include "Game/Backend/Gameplay/Enemies/EnemyData.h"
#include "Game/Support/FakePhysicsQueries.h"
#include "Game/Support/FakeSaveStore.h"
#include "Game/Support/TestAccount.h"

namespace {

using Game::EnemyData;
using Game::EnemyDescriptor;

constexpr std::uint32_t ENEMY_LAYERS = 1u << 9;

class EnemyDataTest : public ::testing::Test {
protected:
    // Runs several equal frames, since age and movement build up per call.
    static void Tick(EnemyData& enemy, float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) enemy.Tick(dt);
    }

    GameTest::FakeSaveStore store;
    GameTest::FakePhysicsQueries physics;
    // After the id come hit points 10, force 4, coins 3, the growth percentages for hit points and
    // for force, and the 3 waves that make one upgrade step.
    EnemyDescriptor walker{"walker", 10, 4, 3, 20.0f, 20.0f, 3};
};

TEST_F(EnemyDataTest, HitPointsAndForceScaleWithLevelAndWave) {
    struct Case {
        int base;
        float percent;
        int level, wave, wavesToUpgrade;
        int expected;
    };
    // The result is base + base * percent * level + base * percent * steps, rounded once at the
    // end with halves going up. In the first row 20% of 10 is 2, so level 2 adds 4 and wave 7 / 3
    // = 2 steps add another 4, giving 18. Rounding each part separately would turn the second
    // row's 2.8 + 2.8 + 7 = 12.6 into the same 13, but the single sum is what the row notes trace.
    const Case cases[] = {
        {10, 20.0f, 2, 7, 3, 18},   // 2 steps: 4 + 4 + 10
        {7, 20.0f, 2, 7, 3, 13},    // 2.8 + 2.8 + 7 = 12.6 rounds up
        {10, 20.0f, 2, 7, 0, 14},   // no waves per step: level only
        {10, 20.0f, 2, 7, -1, 14},
        {10, 20.0f, 0, 2, 3, 10},   // below one step, level 0: base
        {10, 0.0f, 9, 30, 3, 10},
        {-5, 1.0f, 0, 0, 10, -5},   // the default force of a new type
        {-5, 50.0f, 1, 0, 10, -7},  // -7.5 rounds up, toward +infinity
        {3, 10.0f, 1, 0, 10, 4},    // 3.3 rounds up
    };
    GameTest::TestAccount account(store);
    for (const auto& c : cases) {
        // The same base and percentage serve both hit points and force, so one expected value
        // checks both formulas.
        EnemyDescriptor d("x", c.base, c.base, 0, c.percent, c.percent, c.wavesToUpgrade);
        // The wave comes before the level here, the opposite of the order in the Case struct.
        EnemyData enemy(d, {}, account.account, c.wave, c.level);
        EXPECT_EQ(enemy.HealthData().Max(), c.expected) << c.base << " " << c.percent << " " << c.level << " " << c.wave;
        EXPECT_EQ(enemy.HealthData().Current(), c.expected);
        EXPECT_EQ(enemy.AttackForce(), c.expected);
    }
}

TEST_F(EnemyDataTest, HitPointsAndForceUseTheirOwnPercentagesAndCoinsAreNotScaled) {
    GameTest::TestAccount account(store);
    EnemyDescriptor d("x", 10, 10, 6, 50.0f, 10.0f, 1);
    // Wave 2 with one wave per step gives 2 steps at level 0: hit points 10 + 2 * 5 = 20, force 10
    // + 2 * 1 = 12.
    EnemyData enemy(d, {1.0f, 0.0f, 30.0f}, account.account, 2, 0);
    EXPECT_EQ(enemy.HealthData().Max(), 20);
    EXPECT_EQ(enemy.AttackForce(), 12);
    EXPECT_EQ(enemy.CoinReward(), 6);
    EXPECT_EQ(enemy.Position(), Engine::Vector3(1.0f, 0.0f, 30.0f));
}

TEST_F(EnemyDataTest, UpgradeLevelIsWholeStepsOfWaves) {
    // Columns are wave, waves per step and expected steps. The division drops the remainder, so 7
    // / 3 gives 2, and a zero or negative divisor yields 0 instead of being divided by.
    const int cases[][3] = {{0, 3, 0}, {2, 3, 0}, {3, 3, 1}, {7, 3, 2}, {7, 0, 0}, {7, -2, 0}, {9, 1, 9}};
    for (auto& c : cases) EXPECT_EQ(EnemyData::UpgradeLevel(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

TEST_F(EnemyDataTest, WalksTowardThePlayerSlowerWhenFrozen) {
    GameTest::TestAccount account(store);
    EnemyData free(walker, {0.0f, 0.0f, 20.0f}, account.account, 0, 0, &physics, ENEMY_LAYERS);
    EnemyData frozen(walker, {0.0f, 0.0f, 20.0f}, account.account, 0, 0, &physics, ENEMY_LAYERS);
    // The freeze lasts far longer than the one simulated second, so the whole walk runs at frozen
    // pace: 0.175 units against 0.25, or 70%.
    frozen.StatusesData().Add(Game::EStatusType::Frozen, 100.0f, 0.0f);
    Tick(free, 0.1f, 10);
    Tick(frozen, 0.1f, 10);
    EXPECT_NEAR(free.Position().z, 20.0f - 0.25f, 1e-4f);
    EXPECT_NEAR(frozen.Position().z, 20.0f - 0.175f, 1e-4f);
    EXPECT_FLOAT_EQ(free.Position().x, 0.0f);
    EXPECT_FLOAT_EQ(free.Position().y, 0.0f);
    EXPECT_NEAR(free.LifeTime(), 1.0f, 1e-5f);
}

TEST_F(EnemyDataTest, ProbesOneUnitAheadAgainstEnemyBodies) {
    GameTest::TestAccount account(store);
    EnemyData enemy(walker, {2.0f, 0.0f, 10.0f}, account.account, 0, 0, &physics, ENEMY_LAYERS);
    EXPECT_TRUE(enemy.HasSpaceToMove());
    ASSERT_EQ(physics.queries.size(), 1u);
    const auto& q = physics.queries[0];
    // The ray starts half a unit above the enemy's position and points down the z axis, the
    // direction of walking.
    EXPECT_EQ(q.origin, Engine::Vector3(2.0f, 0.5f, 10.0f));
    EXPECT_EQ(q.direction, Engine::Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_FLOAT_EQ(q.maxDistance, 1.0f);
    EXPECT_EQ(q.layerMask, ENEMY_LAYERS);  // the mask it was given, nothing looked up by name
}

TEST_F(EnemyDataTest, QueuesBehindABodyCloserThanOneUnit) {
    GameTest::TestAccount account(store);
    struct Case {
        float gap;
        bool moves;
    };
    for (auto c : {Case{0.9f, false}, Case{0.5f, false}, Case{1.0f, true}, Case{1.5f, true}}) {
        // The body sits at the probe's height, y 0.5, so the gap along z alone decides the
        // outcome. A gap of exactly 1.0 counts as clear.
        physics.bodies = {{0.0f, 0.5f, 10.0f - c.gap}};
        EnemyData enemy(walker, {0.0f, 0.0f, 10.0f}, account.account, 0, 0, &physics, ENEMY_LAYERS);
        EXPECT_EQ(enemy.CanMove(), c.moves) << c.gap;
        Tick(enemy, 0.5f);
        EXPECT_EQ(enemy.Position().z < 10.0f, c.moves) << c.gap;
        EXPECT_FLOAT_EQ(enemy.LifeTime(), 0.5f);  // ages either way
    }
}

TEST_F(EnemyDataTest, SelfDestroyedEnemyNeverMovesAgain) {
    GameTest::TestAccount account(store);
    EnemyData enemy(walker, {0.0f, 0.0f, 10.0f}, account.account, 0, 0, &physics, ENEMY_LAYERS);
    enemy.selfDestroy = true;
    EXPECT_FALSE(enemy.CanMove());
    Tick(enemy, 0.5f, 4);
    EXPECT_FLOAT_EQ(enemy.Position().z, 10.0f);
}

TEST_F(EnemyDataTest, StatusesTickWithTheEnemy) {
    GameTest::TestAccount account(store);
    EnemyData enemy(walker, {}, account.account, 0, 0, &physics, ENEMY_LAYERS);
    enemy.StatusesData().Add(Game::EStatusType::Frozen, 1.0f, 0.0f);
    // The first 0.6 s leaves 0.4 s of the freeze. The second tick takes the total to 1.2 s, past
    // its duration.
    Tick(enemy, 0.6f);
    EXPECT_TRUE(enemy.StatusesData().HasFrozenStatus());
    Tick(enemy, 0.6f);
    EXPECT_FALSE(enemy.StatusesData().HasFrozenStatus());
}

TEST_F(EnemyDataTest, DamageIsIgnoredForTheFirstTwoSecondsThenAddsTheMetaAttack) {
    // The upgrade is stored before the account is built on this store.
    store.SetInt("MetaStatisticAttack_UpgradeLevel", 1);  // attack bonus 2
    GameTest::TestAccount account(store);
    EnemyData enemy(walker, {}, account.account, 0, 0, &physics, ENEMY_LAYERS);
    std::vector<int> deltas;
    int deaths = 0;
    enemy.HealthData().OnChangeHp.Add(
        Engine::Delegate<const Game::HealthChangeData&>::FromFunctor(this, [&](const Game::HealthChangeData& d) { deltas.push_back(d.Delta()); }));
    enemy.HealthData().OnDeath.Add(Engine::Delegate<>::FromFunctor(this, [&] { ++deaths; }));

    enemy.DealDamage(3);  // life 0
    // Half seconds add up without rounding error in binary floating point, so this lands on the
    // boundary itself and shows that an age of 2.0 is still protected.
    Tick(enemy, 0.5f, 4);  // exactly 2.0
    enemy.DealDamage(3);
    EXPECT_TRUE(deltas.empty());
    EXPECT_EQ(enemy.HealthData().Current(), 10);

    Tick(enemy, 0.01f);
    enemy.DealDamage(3);
    // The hit of 3 plus the bonus of 2 arrives as one change of -5. The two hits inside the grace
    // period left no entry.
    EXPECT_EQ(deltas, std::vector<int>{-5});
    EXPECT_EQ(enemy.HealthData().Current(), 5);
    enemy.DealDamage(3);
    EXPECT_EQ(enemy.HealthData().Current(), 0);
    EXPECT_EQ(deaths, 1);
    enemy.DealDamage(1);  // no guard for the dead: the scene object unsubscribes itself
    EXPECT_EQ(deaths, 2);
}

TEST_F(EnemyDataTest, WithoutPhysicsTheWayIsClear) {
    GameTest::TestAccount account(store);
    // Omits the physics and layer arguments, so no probe can be made and the path is taken as
    // open.
    EnemyData enemy(walker, {}, account.account, 0, 0);
    EXPECT_TRUE(enemy.HasSpaceToMove());
}

}  // namespace
