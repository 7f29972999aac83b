#include <gtest/gtest.h>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Text.h"
#include "Game/Backend/Gameplay/Enemies/EnemyData.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyPool.h"
#include "Game/Frontend/Gameplay/Enemies/EnemiesFixture.h"

namespace EnemiesTest {
namespace {

// Spawn times of one lane, in seconds since the lanes started.
class TreadmillTest : public EnemiesFixture {
protected:
    void Record(int lane) {
        Lane(lane).OnSpawnEnemy().Add(Engine::Event<Game::Enemy&>::Handler::FromFunctor(this, [this](Game::Enemy& e) {
            spawns.push_back({Engine::Time::TimeSinceStart(), &e});
        }));
    }
    // Each enemy dies as it spawns, so it never blocks its lane's exit.
    void KillOnSpawn(int lane) {
        Lane(lane).OnSpawnEnemy().Add(
            Engine::Event<Game::Enemy&>::Handler::FromFunctor(this, [](Game::Enemy& e) { e.AutoDie(); }));
    }
    struct Spawn {
        double at;
        Game::Enemy* enemy;
    };
    std::vector<Spawn> spawns;
};

TEST_F(TreadmillTest, ALaneWithWavesZeroAndThreeSpawnsAtSixAndEighteenSecondsThenStops) {
    Build({{"kamikaze", 1, 0}, {"kamikaze", 1, 3}});
    Frames(1);
    Record(1);
    KillOnSpawn(1);
    Seconds(25.0f);
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_NEAR(spawns[0].at, 6.0, 0.1);
    // Waves 1 and 2 are stepped through without a spawn, 4 s each.
    EXPECT_NEAR(spawns[1].at, 18.0, 0.1);
    EXPECT_FALSE(Lane(1).IsActive());
    EXPECT_EQ(Lane(1).WaveIndex(), 3);
    EXPECT_EQ(team.RemainingEnemies(), 100 - 2);
}

// A pooled enemy waits away from the field; when it is taken out it must enter the world at its
// spawn point, not sweep there from where it waited: on the way it would touch the player (who
// stands near the world origin) and set off its dash.
TEST_F(TreadmillTest, ASpawnedEnemyEntersAtItsSpawnPointWithoutTouchingThePlayerOnTheWay) {
    Build({{"kamikaze", 2, 0}});
    Frames(1);
    Record(2);
    Seconds(7.5f);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_TRUE(playerData.received.empty()) << "the enemy touched the player while spawning";
    EXPECT_TRUE(spawns[0].enemy->Object().ActiveSelf()) << "its dash was set off and it blew up";
}

TEST_F(TreadmillTest, AnEnemyHalfAUnitInFrontOfTheSpawnPointHoldsTheCountdown) {
    Build({{"kamikaze", 0, 0}, {"kamikaze", 0, 1}});
    Engine::SceneObject& blocker = runtime->CreateObject("Blocker");
    blocker.SetLayer(Game::GamePhysics::ENEMY);
    blocker.GetTransform().SetPosition({-1.6f, 0.5f, SPAWN_Z - 0.5f});
    blocker.AddComponent<Engine::BoxCollider>(Vector3(0.4f));
    Frames(1);
    Record(0);
    Seconds(12.0f);
    EXPECT_TRUE(spawns.empty());
    EXPECT_LT(Lane(0).TimeToNextWave(), -5.0f);  // kept running below zero
    EXPECT_EQ(Lane(0).WaveIndex(), 0);
    runtime->Destroy(blocker);
    Frames(2);
    ASSERT_EQ(spawns.size(), 1u);  // at once: the countdown is long over
    EXPECT_EQ(Lane(0).WaveIndex(), 1);
}

TEST_F(TreadmillTest, NoCountdownRunsWhileTheGameIsPaused) {
    Build({{"kamikaze", 2, 0}});
    Frames(1);
    Record(2);
    const float left = Lane(2).TimeToNextWave();
    settings.SetGamePaused(true);
    Seconds(10.0f);
    EXPECT_TRUE(spawns.empty());
    EXPECT_FLOAT_EQ(Lane(2).TimeToNextWave(), left);
    settings.SetGamePaused(false);
    Seconds(6.1f);
    EXPECT_EQ(spawns.size(), 1u);
}

TEST_F(TreadmillTest, EndlessModeRefillsTheLaneEachCycleAndTheLabelStartsAgain) {
    settings.SetIsEndlessMode(true);
    Build({{"kamikaze", 0, 0}, {"kamikaze", 0, 1}});
    auto* label = root->GetComponentsInChildren<Engine::UI::Text>(true)[0];
    Engine::LogCapture log;
    Frames(1);
    Record(0);
    KillOnSpawn(0);
    EXPECT_EQ(label->GetText(), "Wave #0");
    Seconds(6.1f);  // wave 0 spawns; on to wave 1
    EXPECT_EQ(label->GetText(), "Wave #1");
    Seconds(4.0f);  // wave 1 spawns, the last: the lane refills
    EXPECT_EQ(log.Count("Reset endless mode"), 1);
    EXPECT_TRUE(Lane(0).IsActive());
    // Wave 0 of the new cycle comes as soon as the exit is clear (the countdown was not reset),
    // and the label shows wave 1 again.
    Frames(3);
    EXPECT_EQ(spawns.size(), 3u);
    EXPECT_EQ(label->GetText(), "Wave #1");
    Seconds(4.0f);  // wave 1 again, then the second refill and its wave 0 at once
    EXPECT_EQ(log.Count("Reset endless mode"), 2);
    ASSERT_EQ(spawns.size(), 5u);
    EXPECT_NEAR(spawns[2].at - spawns[1].at, 0.0, 0.05);
    EXPECT_NEAR(spawns[3].at - spawns[2].at, 4.0, 0.05);
}

TEST_F(TreadmillTest, AnEndlessRefillWaitsForTheLastEnemyToLeaveTheExit) {
    settings.SetIsEndlessMode(true);
    Build({{"kamikaze", 0, 0}});
    Frames(1);
    Record(0);
    Seconds(6.0f + 2.0f);
    // The one enemy spawned still stands within a unit of the spawn point: the refill waits.
    EXPECT_EQ(spawns.size(), 1u);
    EXPECT_EQ(team.Enemies().size(), 1u);
}

TEST_F(TreadmillTest, LanesWithoutPlacementsStayInactiveAndAnEmptyLayoutSpawnsNothing) {
    Build({{"kamikaze", 1, 0}});
    Frames(1);
    EXPECT_FALSE(Lane(0).IsActive());
    EXPECT_TRUE(Lane(1).IsActive());
    EXPECT_FALSE(Lane(2).IsActive());
    auto labels = root->GetComponentsInChildren<Engine::UI::Text>(true);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_FALSE(labels[0]->Object().ActiveInHierarchy());
    EXPECT_TRUE(labels[1]->Object().ActiveInHierarchy());
}

// A lane with nothing left to spawn hides its whole label, the panel as well as the text.
TEST_F(TreadmillTest, ALaneWithNothingLeftToSpawnHidesItsWholeLabel) {
    Build({{"kamikaze", 1, 0}, {"kamikaze", 2, 0}, {"kamikaze", 2, 3}});
    Frames(1);
    KillOnSpawn(1);
    KillOnSpawn(2);
    Seconds(7.0f);  // wave 0 has spawned: lane 1 is done, lane 2 waits for wave 3
    const struct {
        const char* name;
        int lane;
        bool shown;
    } cases[] = {
        {"lane without placements", 0, false},
        {"lane whose last wave spawned", 1, false},
        {"lane with a wave to come", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto graphics = Lane(c.lane).Object().GetComponentsInChildren<Engine::UI::Graphic>(true);
        ASSERT_EQ(graphics.size(), 2u);  // the panel and its text
        for (const Engine::UI::Graphic* g : graphics) EXPECT_EQ(g->IsActiveAndEnabled(), c.shown) << g->Object().Name();
    }
}

TEST_F(TreadmillTest, AnEmptyLayoutSpawnsNothing) {
    Build({});
    Seconds(10.0f);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Lane(i).IsActive());
    EXPECT_TRUE(pools->Pools().empty());
    EXPECT_TRUE(team.Enemies().empty());
}

TEST_F(TreadmillTest, ALaneIndexWithoutASpawnPointIsSkippedWithOneLineAndNoModel) {
    Engine::LogCapture log;
    Build({{"kamikaze", 7, 0}, {"kamikaze", 7, 1}, {"kamikaze", 0, 0}});
    Seconds(20.0f);
    EXPECT_EQ(log.Count("[Enemies] No spawn point for lane 7; its placements are skipped"), 1);
    EXPECT_EQ(team.Enemies().size(), 1u);
}

TEST_F(TreadmillTest, AnExhaustedPoolSkipsThePlacementWithOneLineAndRegistersNoModel) {
    // Five kamikazes on five waves of one lane, a pool of three, nobody dies.
    Engine::LogCapture log;
    Build({{"kamikaze", 0, 0}, {"kamikaze", 0, 1}, {"kamikaze", 0, 2}, {"kamikaze", 0, 3}, {"kamikaze", 0, 4}});
    // Each one walks off the exit in a few seconds; the fourth finds the pool empty.
    Seconds(32.0f);
    EXPECT_EQ(team.Enemies().size(), 3u);
    EXPECT_EQ(log.Count("[Enemies] The kamikaze pool is empty; its placements are skipped until one returns"), 1);
    EXPECT_FALSE(Lane(0).IsActive());
}

TEST_F(TreadmillTest, PoolsFollowTheLayoutsFirstAppearancesAndHoldTheirDesignedSize) {
    Build({{"turret", 0, 0}, {"kamikaze", 1, 0}, {"turret", 2, 1}, {"kamikaze", 0, 2}});
    ASSERT_EQ(pools->Pools().size(), 2u);
    EXPECT_EQ(pools->Pools()[0]->EnemyId(), "turret");
    EXPECT_EQ(pools->Pools()[0]->Idle().size(), 2u);
    EXPECT_EQ(pools->Pools()[1]->EnemyId(), "kamikaze");
    EXPECT_EQ(pools->Pools()[1]->Idle().size(), 3u);
    for (Game::Enemy* e : pools->Pools()[1]->Idle()) EXPECT_FALSE(e->Object().ActiveSelf());
}

}  // namespace
}  // namespace EnemiesTest
