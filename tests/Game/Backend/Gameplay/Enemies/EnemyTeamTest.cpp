/*
 * Drives the registry of living enemies through a whole run, using fakes for the game's start and
 * stop events, frame updates, level data and physics. Construct wires the team up, and
 * initialization then sets the kill goal and begins ticking. From there each frame passes its
 * delta to the registered enemies, and removals lower a counter that triggers the all-killed
 * event. Spatial queries return shared pointers or fill leased buffers, so a caller can keep using
 * an enemy after it is removed. Most scenarios therefore call Start before they spawn or tick.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Game/Backend/GameSettings.h"
#include "Game/Backend/Gameplay/Configs/Enemies/EnemyDescriptor.h"
#include "Game/Backend/Gameplay/Enemies/EnemyTeam.h"
#include "Game/Support/FakeBiomeProvider.h"
#include "Game/Support/FakeInitializer.h"
#include "Game/Support/FakePhysicsQueries.h"
#include "Game/Support/FakeSaveStore.h"
#include "Game/Support/TestAccount.h"

namespace {

using Game::EnemyData;
using Game::EnemyTeam;
using Engine::Vector3;

class EnemyTeamTest : public ::testing::Test {
protected:
    // Constructing the team sets no goal yet: MaxEnemies stays 0 until Start raises the initialize
    // event. A test can thus still adjust biomes or settings in its first lines.
    EnemyTeamTest() {
        Engine::Log::SetConsoleEnabled(false);
        biomes.enemies = 3;
        team.Construct(initializer, account.account, settings, updates, biomes, physics, ENEMY_LAYERS);
    }
    // The console switch is global, so it is restored for the tests that run afterwards.
    ~EnemyTeamTest() override { Engine::Log::SetConsoleEnabled(true); }

    void Start() { initializer.InitializeGameplay(); }
    std::shared_ptr<EnemyData> Spawn(Vector3 at = {}) { return team.AddEnemy(walker, at, 0); }
    void Frame(float dt) { updates.Update(dt); }
    // Strips ownership so that lists can be compared by identity and order. The pointers stay
    // valid just as long as something else holds the enemies.
    static std::vector<const EnemyData*> Raw(const std::vector<std::shared_ptr<EnemyData>>& list) {
        std::vector<const EnemyData*> raw;
        for (auto& e : list) raw.push_back(e.get());
        return raw;
    }

    static constexpr Game::EnemyLayerMask ENEMY_LAYERS{1u << 9};

    GameTest::FakeSaveStore store;
    GameTest::TestAccount account{store};
    GameTest::FakeInitializer initializer;
    GameTest::FakeUpdateProvider updates;
    GameTest::FakeBiomeProvider biomes;
    GameTest::FakePhysicsQueries physics;
    Game::GameSettings settings;
    Game::EnemyDescriptor walker{"walker", 10, 4, 3, 10.0f, 10.0f, 10};
    // Declared last, so it is destroyed first, while the providers it was given in Construct still
    // exist.
    EnemyTeam team;
};

TEST_F(EnemyTeamTest, InitializeTakesTheGoalFromTheLevelAndStartsTicking) {
    int initialized = 0;
    team.OnInitialize().Add(Engine::Delegate<>::FromFunctor(this, [&] {
        ++initialized;
        // Checked inside the handler: the goal must already be set when listeners are told about
        // the initialization.
        EXPECT_EQ(team.MaxEnemies(), 3);
    }));
    EXPECT_EQ(team.MaxEnemies(), 0);
    Start();
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(team.RemainingEnemies(), 3);
    // The team removes its own start handler once it has run, so the event is left without
    // listeners.
    EXPECT_EQ(initializer.OnGameInitialized().Count(), 0);
    EXPECT_EQ(updates.OnUpdate().Count(), 1);

    auto enemy = Spawn({0, 0, 10});
    Frame(1.0f);
    // One second at 0.25 units per second, which shows that the update subscription reaches the
    // spawned enemy.
    EXPECT_NEAR(enemy->Position().z, 9.75f, 1e-5f);
}

TEST_F(EnemyTeamTest, NewEnemiesScaleWithTheCompletedLevelCounter) {
    biomes.level = 5;
    Start();
    auto enemy = team.AddEnemy(walker, {}, 10);  // 5 levels + 1 wave step at 10%: 10 + 5 + 1
    EXPECT_EQ(enemy->HealthData().Max(), 16);
    EXPECT_EQ(team.Enemies().size(), 1u);
}

TEST_F(EnemyTeamTest, EnemiesMoveAgeAndCoolByTheDeltaOfEachTickWhateverTheEngineClockSays) {
    Start();
    auto enemy = Spawn({0, 0, 10});
    enemy->StatusesData().Add(Game::EStatusType::Frozen, 1.0f, 0.0f);
    Engine::Time::S().deltaTime = 3.0f;  // a stale engine clock must not leak into the run
    struct Step {
        float dt;
        float z, age;
        bool frozen;
    };
    // Expected values accumulate over the rows. The freeze expires during the second frame, yet
    // that frame still covers 0.75 * 0.175, because the enemy moves before its statuses count
    // down. Full pace starts with the third row, adding 0.25.
    const Step steps[] = {
        {0.25f, 10.0f - 0.25f * 0.175f, 0.25f, true},                     // frozen pace
        {0.75f, 10.0f - 1.0f * 0.175f, 1.0f, false},                      // the freeze ran out this frame
        {1.0f, 10.0f - 1.0f * 0.175f - 0.25f, 2.0f, false},               // full pace again
        {0.0f, 10.0f - 1.0f * 0.175f - 0.25f, 2.0f, false},               // time scale 0: a zero tick
    };
    for (const auto& s : steps) {
        Frame(s.dt);
        EXPECT_NEAR(enemy->Position().z, s.z, 1e-5f) << s.dt;
        EXPECT_FLOAT_EQ(enemy->LifeTime(), s.age) << s.dt;
        EXPECT_EQ(enemy->StatusesData().HasFrozenStatus(), s.frozen) << s.dt;
    }
    // The engine clock is shared by the whole process, so the stale delta must not reach later
    // tests.
    Engine::Time::Reset();
}

TEST_F(EnemyTeamTest, SpawnedEnemiesProbeTheLayersTheTeamWasGiven) {
    Start();
    auto enemy = Spawn({0, 0, 10});
    // Drops anything recorded earlier, so the single query counted below is the explicit probe.
    physics.queries.clear();
    EXPECT_TRUE(enemy->HasSpaceToMove());
    ASSERT_EQ(physics.queries.size(), 1u);
    EXPECT_EQ(physics.queries[0].layerMask, ENEMY_LAYERS.bits);
}

TEST_F(EnemyTeamTest, PausedGameFreezesMovementAgeAndStatuses) {
    Start();
    auto enemy = Spawn({0, 0, 10});
    enemy->StatusesData().Add(Game::EStatusType::Frozen, 1.0f, 0.0f);
    settings.SetGamePaused(true);
    // Five seconds would be enough to expire the one-second freeze and to move the enemy, so
    // unchanged values prove that the frame was skipped entirely.
    Frame(5.0f);
    EXPECT_FLOAT_EQ(enemy->Position().z, 10.0f);
    EXPECT_FLOAT_EQ(enemy->LifeTime(), 0.0f);
    EXPECT_TRUE(enemy->StatusesData().HasFrozenStatus());
    settings.SetGamePaused(false);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(enemy->LifeTime(), 0.5f);
}

TEST_F(EnemyTeamTest, EveryRemovalAtOrPastTheGoalAnnouncesAllKilled) {
    Engine::LogCapture log;
    Start();
    std::vector<std::string> events;
    team.OnKillEnemy().Add(Engine::Delegate<EnemyData&>::FromFunctor(
        this, [&](EnemyData& e) { events.push_back("kill " + std::to_string(e.CoinReward())); }));
    team.OnKillAllEnemies().Add(Engine::Delegate<>::FromFunctor(this, [&] { events.push_back("all"); }));

    // One more than the goal of 3, to reach the case where a kill arrives after the goal is met.
    auto a = Spawn(), b = Spawn(), c = Spawn(), d = Spawn();
    team.RemoveEnemy(*a);
    team.RemoveEnemy(*b);
    EXPECT_EQ(events, (std::vector<std::string>{"kill 3", "kill 3"}));
    team.RemoveEnemy(*c);
    team.RemoveEnemy(*d);
    // The kill event precedes the all-killed event. The condition is at or below zero remaining,
    // not equal to zero, so the fourth removal announces again.
    EXPECT_EQ(events, (std::vector<std::string>{"kill 3", "kill 3", "kill 3", "all", "kill 3", "all"}));
    // The counter is not clamped: 3 - 4 = -1.
    EXPECT_EQ(team.RemainingEnemies(), -1);
    EXPECT_EQ(log.Count("All enemies were killed"), 2);
    EXPECT_TRUE(team.Enemies().empty());
}

TEST_F(EnemyTeamTest, RemovingAnUnknownEnemyStillCountsAsAKill) {
    Start();
    auto kept = Spawn();
    GameTest::TestAccount other(store);
    // Built outside the team, so removal finds no entry to erase. The counter still drops from 3
    // to 2 while the registered enemy stays.
    EnemyData stranger(walker, {}, other.account, 0, 0);
    team.RemoveEnemy(stranger);
    EXPECT_EQ(team.RemainingEnemies(), 2);
    EXPECT_EQ(team.Enemies().size(), 1u);
}

TEST_F(EnemyTeamTest, RemovedEnemyStaysUsableByWhoeverStillHoldsIt) {
    Start();
    auto enemy = Spawn();
    std::weak_ptr<EnemyData> watch = enemy;
    auto held = team.FindEnemiesInRadius({}, 1.0f);
    enemy.reset();
    // After this call the held list is the last owner. The reference passed in stays valid
    // throughout, since that list still keeps the enemy alive.
    team.RemoveEnemy(*held[0]);
    ASSERT_FALSE(watch.expired());
    held[0]->DealDamage(1);  // a ball in flight: no crash, ignored in the grace period
    held.clear();
    // Expiry at this point also proves that the team kept no hidden reference after the removal.
    EXPECT_TRUE(watch.expired());
}

TEST_F(EnemyTeamTest, EndlessModeNeverFinishesButTheForcedKillStillAnnounces) {
    settings.SetIsEndlessMode(true);
    Start();
    int all = 0;
    team.OnKillAllEnemies().Add(Engine::Delegate<>::FromFunctor(this, [&] { ++all; }));
    // Five removals take the counter from 3 to -2, past the goal, without an announcement in
    // endless mode. The registry and the temporary pointer both own the enemy while the call
    // begins.
    for (int i = 0; i < 5; ++i) team.RemoveEnemy(*Spawn());
    EXPECT_EQ(all, 0);
    auto alive = Spawn();
    // Raises the all-killed event by itself: no enemy is removed and the counter stays at -2, as
    // the checks below show.
    team.ForceKillAllEnemies();
    EXPECT_EQ(all, 1);
    EXPECT_EQ(team.Enemies().size(), 1u);
    EXPECT_EQ(team.RemainingEnemies(), -2);
}

TEST_F(EnemyTeamTest, RadiusQueryIsStrictAndKeepsRegistryOrder) {
    Start();
    auto far = Spawn({0, 0, 2.0f});    // exactly at the radius: out
    auto near = Spawn({0, 0, 1.0f});
    auto onTop = Spawn({0, 0, 0});
    auto diag = Spawn({1.0f, 1.0f, 1.0f});  // sqrt(3) < 2
    // Results follow spawn order, not distance: the enemy at 1.0 comes before the one at 0. The
    // diagonal one is about 1.73 away and so inside.
    EXPECT_EQ(Raw(team.FindEnemiesInRadius({}, 2.0f)), (std::vector<const EnemyData*>{near.get(), onTop.get(), diag.get()}));
    EXPECT_TRUE(team.FindEnemiesInRadius({0, 0, 50}, 1.0f).empty());
}

TEST_F(EnemyTeamTest, StripQueryTakesEnemiesAheadWithinHalfTheWidth) {
    Start();
    struct Case {
        Vector3 at;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0, 0}, true},       // level with the start point (t = 0)
        {{0, 0, -0.1f}, false},  // just behind
        {{1.0f, 0, 5}, true},    // exactly half the width from the line
        {{1.1f, 0, 5}, false},
        {{0, 0, 500}, true},     // no far end
    };
    // Filled in the order of spawning, so the comparison covers the result order as well as the
    // selection.
    std::vector<const EnemyData*> expected;
    for (const auto& c : cases) {
        auto e = Spawn(c.at);
        if (c.inside) expected.push_back(e.get());
    }
    // A width of 2 allows up to 1 unit to either side of the line, edge included. Unlike the
    // radius query, the limit itself counts as inside.
    EXPECT_EQ(Raw(team.FindEnemiesInVectorFrom({0, 0, 0}, {0, 0, 1}, 2.0f)), expected);
    // Looking backwards from z = -0.05, the enemy at -0.1 is 0.05 ahead, while the one at the
    // origin is behind the start point.
    EXPECT_EQ(team.FindEnemiesInVectorFrom({0, 0, -0.05f}, {0, 0, -1}, 0.1f).size(), 1u);  // only the one behind
    EXPECT_TRUE(team.FindEnemiesInVectorFrom({50, 0, 0}, {0, 0, 1}, 1.0f).empty());
}

TEST_F(EnemyTeamTest, DeinitializeStopsTickingAndLeavesTheCounters) {
    Start();
    auto enemy = Spawn({0, 0, 10});
    // One kill before the shutdown leaves 2 of 3, a value that would reveal a reset of the
    // counter.
    team.RemoveEnemy(*Spawn());
    initializer.Deinitialize();
    EXPECT_EQ(updates.OnUpdate().Count(), 0);
    // The shutdown handler unsubscribes itself too, so the team leaves no listener on this event.
    EXPECT_EQ(initializer.OnDeinitialized().Count(), 0);
    Frame(1.0f);
    EXPECT_FLOAT_EQ(enemy->Position().z, 10.0f);
    EXPECT_EQ(team.RemainingEnemies(), 2);
}

TEST(EnemyTeamLifetimeTest, ATeamDestroyedWithoutDeinitializeIsSkippedByTheTick) {
    GameTest::FakeSaveStore store;
    GameTest::TestAccount account(store);
    GameTest::FakeInitializer initializer;
    GameTest::FakeUpdateProvider updates;
    GameTest::FakeBiomeProvider biomes;
    GameTest::FakePhysicsQueries physics;
    Game::GameSettings settings;
    {
        // The team lives in an inner scope and dies first, while the update provider outlives it
        // and still lists its handler.
        EnemyTeam team;
        team.Construct(initializer, account.account, settings, updates, biomes, physics, {});
        initializer.InitializeGameplay();
    }
    updates.Update(0.1f);  // a call into the freed team would be caught by the sanitizers here
    EXPECT_EQ(updates.OnUpdate().Count(), 1);  // still listed, but expired and skipped
}

}  // namespace

namespace {

// Reuses the whole team fixture under a name of its own for the tests of the leased lists.
class EnemyQueryBuffersTest : public EnemyTeamTest {};

TEST_F(EnemyQueryBuffersTest, BufferFormsGiveTheListsOfTheOldFormsAndReuseTheirRoom) {
    Start();
    for (float z : {0.5f, 3.0f, 1.0f, -0.5f}) Spawn({0, 0, z});
    Game::EnemyQueryBuffers::Lease lease(team.QueryBuffers());
    team.FindEnemiesInRadius({}, 2.0f, lease.List());
    EXPECT_EQ(Raw(lease.List()), Raw(team.FindEnemiesInRadius({}, 2.0f)));
    // The radius query matches 0.5, 1.0 and -0.5, and the strip query matches 0.5, 3.0 and 1.0.
    // Both give three entries, so the second fill fits into the storage the first one left.
    const auto* room = lease.List().data();
    team.FindEnemiesInVectorFrom({0, 0, 0}, {0, 0, 1}, 1.0f, lease.List());
    EXPECT_EQ(Raw(lease.List()), Raw(team.FindEnemiesInVectorFrom({0, 0, 0}, {0, 0, 1}, 1.0f)));
    EXPECT_EQ(lease.List().data(), room);  // filled in place, not reallocated
}

TEST_F(EnemyQueryBuffersTest, NestedQueriesGetListsOfTheirOwnLastInFirstOut) {
    Start();
    auto a = Spawn({0, 0, 0});
    auto b = Spawn({0, 0, 10});
    Game::EnemyQueryBuffers& buffers = team.QueryBuffers();
    // Remembers where the first list lives, to look at it after its lease has ended and to
    // recognise it when it is leased again.
    const Game::EnemyList* outerList = nullptr;
    {
        Game::EnemyQueryBuffers::Lease outer(buffers);
        outerList = &outer.List();
        team.FindEnemiesInRadius({0, 0, 0}, 1.0f, outer.List());
        {
            // A blast set off while the outer list is walked queries elsewhere.
            Game::EnemyQueryBuffers::Lease inner(buffers);
            EXPECT_NE(&inner.List(), &outer.List());
            team.FindEnemiesInRadius({0, 0, 10}, 1.0f, inner.List());
            EXPECT_EQ(Raw(inner.List()), std::vector<const EnemyData*>{b.get()});
            // Both leases are open here. Each one gives its list back when its scope ends, which
            // is what brings the count to 0 later.
            EXPECT_EQ(buffers.InUse(), 2);
        }
        // Leasing and filling the inner list must neither move nor overwrite the outer one,
        // because a caller may be iterating over it.
        EXPECT_EQ(Raw(outer.List()), std::vector<const EnemyData*>{a.get()});
    }
    EXPECT_EQ(buffers.InUse(), 0);
    // Handed back empty: the lists hold no model past their query.
    EXPECT_TRUE(outerList->empty());
    Game::EnemyQueryBuffers::Lease again(buffers);
    // A returned list is handed out again instead of a new one being made, so its storage can
    // serve the next query.
    EXPECT_EQ(&again.List(), outerList);
}

}  // namespace
