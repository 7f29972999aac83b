/*
 * Runs the game flow with real player, enemy team, biome and analytics objects, and with fakes for
 * time, delayed calls, storage and upgrades. Initialisation either starts play at once or holds
 * the run in an upgrade phase; later the last kill or the player's death schedules a delayed end.
 * The flow events, time scale changes and analytics reports all land in one journal, so tests can
 * compare their order as well as their presence. Delays pass only when a test advances the fake
 * calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Game/Backend/Analytics/AnalyticsService.h"
#include "Game/Backend/GameSettings.h"
#include "Game/Backend/Gameplay/Configs/ExperienceConfig.h"
#include "Game/Backend/Gameplay/Enemies/EnemyTeam.h"
#include "Game/Backend/Gameplay/Flow/BiomeProvider.h"
#include "Game/Backend/Gameplay/Flow/GameFlow.h"
#include "Game/Backend/Gameplay/Player/PlayerRunData.h"
#include "Game/Backend/Gameplay/Flow/IGameplayStarter.h"
#include "Game/Support/FakePhysicsQueries.h"
#include "Game/Support/FakeUpgradeProvider.h"
#include "Game/Support/LevelBuilders.h"
#include "Game/Support/FakeDelayedCalls.h"
#include "Game/Support/FakeSaveStore.h"
#include "Game/Support/RecordingProgressionSink.h"
#include "Game/Support/RecordingTimeManager.h"
#include "Game/Support/TestAccount.h"
#include "Game/Utilities/Initializer.h"

namespace {

using Engine::Delegate;

// The scene's trigger as the flow sees it: starting play fires the hub's phase.
struct HubStarter : Game::IGameplayStarter {
    // The hub is not owned, so it has to outlive the starter; the fixture declares it first.
    explicit HubStarter(Game::Initializer& hub) : hub(&hub) {}
    void GameplayStart() override { hub->StartGameplay(); }
    Game::Initializer* hub;
};

class GameFlowTest : public ::testing::Test {
protected:
    // The services are constructed before the flow that takes them. The journal listeners are
    // added before any test initialises gameplay, so even a start from inside the initialisation
    // is recorded.
    GameFlowTest() {
        Engine::Log::SetConsoleEnabled(false);
        time.journal = &journal;
        biomeProvider.Construct(biomes, store);
        player.Construct(account.account, experience, initializer, updates);
        team.Construct(initializer, account.account, settings, updates, biomeProvider, physics, {});
        analytics.Construct(sink);
        // Analytics reports join the same journal, which lets a test see whether a report came
        // before or after the win listeners.
        sink.onEvent = [this] { journal.push_back("report"); };
        flow = std::make_unique<Game::GameFlow>();
        flow->Construct(initializer, starter, time, player, team, settings, upgrades, analytics, biomeProvider,
                        delayed);
        Note(flow->OnUpgradeStatisticsPhaseStarted(), "phase");
        Note(flow->OnGameWin(), "win");
        Note(flow->OnGameLose(), "lose");
        Note(initializer.OnGameplayStarted(), "started");
    }
    ~GameFlowTest() override { Engine::Log::SetConsoleEnabled(true); }

    void Note(Engine::Event<>& ev, std::string what) {
        // The label is captured by value because the delegate outlives this call's argument.
        ev.Add(Delegate<>::FromFunctor(this, [this, what] { journal.push_back(what); }));
    }
    // Real time passes, in frames of a sixtieth of a second.
    void Advance(float seconds) {
        // Adding a half rounds to the nearest frame, so a product just under a whole number loses
        // none: 2.4 seconds is 144 frames and 0.05 is 3.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) delayed.Advance(1.0f / 60.0f);
    }
    // With the default fake upgrades play starts inside this call. Clearing the journal afterwards
    // leaves only what the test itself causes.
    void StartRun() {
        initializer.InitializeGameplay();
        journal.clear();
    }
    void KillPlayer() { player.HealthData().ChangeHealth(-100000); }
    bool Saw(const std::string& what) const { return std::find(journal.begin(), journal.end(), what) != journal.end(); }

    // Order matters here: the account takes the store, the starter takes the initializer and the
    // biomes take the walker. The flow comes after everything it was constructed with, so it is
    // destroyed before them.
    GameTest::FakeSaveStore store;
    GameTest::FakeDelayedCalls delayed;
    GameTest::TestAccount account{store};
    Game::Initializer initializer;
    HubStarter starter{initializer};
    GameTest::RecordingTimeManager time;
    GameTest::FakeUpdateProvider updates;
    Game::GameSettings settings;
    Game::EnemyDescriptor walker{"walker", 5, 1, 1};
    Game::BiomeDatabase biomes = GameTest::MakeBiomes(walker, {2, 2});
    Game::BiomeProvider biomeProvider;
    Game::ExperienceConfig experience{{10, 20, 30}};
    Game::PlayerRunData player;
    GameTest::FakePhysicsQueries physics;
    Game::EnemyTeam team;
    GameTest::FakeUpgradeProvider upgrades;
    GameTest::RecordingProgressionSink sink;
    Game::AnalyticsService analytics;
    std::unique_ptr<Game::GameFlow> flow;
    std::vector<std::string> journal;
};

TEST_F(GameFlowTest, WithNothingAffordablePlayStartsInsideTheInitialisation) {
    Engine::LogCapture log;
    initializer.InitializeGameplay();
    // The start event fires before the time scale is set, so listeners to it run ahead of that
    // change.
    EXPECT_EQ(journal, (std::vector<std::string>{"started", "timeScale 1"}));
    EXPECT_EQ(upgrades.asked, 1);
    EXPECT_FALSE(settings.GamePaused());
    EXPECT_FLOAT_EQ(time.scale, 1.0f);
    EXPECT_TRUE(log.Contains("[GameFlow] Game started."));
    EXPECT_TRUE(sink.events.empty());  // the start report belongs to the tap-to-play view
}

TEST_F(GameFlowTest, AnAffordableUpgradeFreezesTheRunUntilPlayStarts) {
    upgrades.affordable = true;
    initializer.InitializeGameplay();
    // The phase is announced first and the freeze follows. There is no "started" entry until the
    // starter is called.
    EXPECT_EQ(journal, (std::vector<std::string>{"phase", "timeScale 0"}));
    EXPECT_TRUE(settings.GamePaused());
    EXPECT_FLOAT_EQ(time.scale, 0.0f);
    journal.clear();
    starter.GameplayStart();
    EXPECT_EQ(journal, (std::vector<std::string>{"started", "timeScale 1"}));
    EXPECT_FALSE(settings.GamePaused());
    EXPECT_FLOAT_EQ(time.scale, 1.0f);
}

TEST_F(GameFlowTest, TheWinComesTwoAndAHalfUnscaledSecondsAfterTheLastKill) {
    Engine::LogCapture log;
    StartRun();
    // Starts at a value the flow does not set in these tests, so a listener that never ran cannot
    // pass for one that saw 0.
    float scaleSeenByWinListeners = -1.0f;
    flow->OnGameWin().Add(Delegate<>::FromFunctor(this, [&] { scaleSeenByWinListeners = time.scale; }));
    team.ForceKillAllEnemies();
    EXPECT_TRUE(flow->IsGameEnded());
    time.scale = 0.0f;  // a level-up screen opens meanwhile: the delay is on real time and still runs
    // 144 frames is short of the 150 that make 2.5 seconds; the 12 frames further down bring the
    // total to 156.
    Advance(2.4f);
    EXPECT_FALSE(Saw("win"));
    Advance(0.2f);
    // The direct write to the scale above makes no journal entry, so this freeze is the flow's
    // own. It comes before the listeners, and the report after them.
    EXPECT_EQ(journal, (std::vector<std::string>{"timeScale 0", "win", "report"}));
    EXPECT_FLOAT_EQ(scaleSeenByWinListeners, 0.0f);
    // The end of a run stops time through the scale alone and leaves the pause flag unset.
    EXPECT_FALSE(settings.GamePaused());
    EXPECT_TRUE(log.Contains("[GameFlow] Game won."));
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0].status, Game::ProgressionStatus::Complete);
}

TEST_F(GameFlowTest, TheWinReportCarriesThePositionAfterTheWinHandlersRecordedTheCompletion) {
    store.SetInt("currentBiome", 0);
    store.SetInt("currentBiomeLevel", 1);  // the last level of biome 0
    store.SetInt("currentLevel", 1);
    StartRun();
    // Completing the level inside a win listener moves the stored position from (0,1,1) to
    // (1,0,2). The report is built after the listeners, so it carries 1 and 2; reporting first
    // would give the old position.
    flow->OnGameWin().Add(Delegate<>::FromFunctor(this, [this] { biomeProvider.CompleteLevel(); }));
    team.ForceKillAllEnemies();
    Advance(2.6f);
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0].p1, "1");  // the next biome
    EXPECT_EQ(sink.events[0].p2, "2");  // the won level's counter plus one
}

TEST_F(GameFlowTest, TheLossComesATenthOfASecondAfterDeathAndReportsThePlayedLevel) {
    Engine::LogCapture log;
    store.SetInt("currentLevel", 1);
    StartRun();
    KillPlayer();
    // Three frames, half of the tenth of a second; six more then pass it.
    Advance(0.05f);
    EXPECT_FALSE(Saw("lose"));
    Advance(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"timeScale 0", "lose", "report"}));
    EXPECT_TRUE(log.Contains("[GameFlow] Game loose."));
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0].status, Game::ProgressionStatus::Fail);
    // A loss completes no level, so the report still holds biome 0 and counter 1 as stored before
    // the run.
    EXPECT_EQ(sink.events[0].p1, "0");
    EXPECT_EQ(sink.events[0].p2, "1");
}

TEST_F(GameFlowTest, APlayerDeathAfterTheLastKillChangesNothing) {
    StartRun();
    team.ForceKillAllEnemies();
    Advance(1.0f);
    // The death falls 1.0 second into the win delay. The 1.6 seconds after it take the total to
    // 2.6, enough for the win and for a loss had one been scheduled.
    KillPlayer();
    Advance(1.6f);
    EXPECT_TRUE(Saw("win"));
    EXPECT_FALSE(Saw("lose"));
    EXPECT_EQ(player.HealthData().OnDeath.Count(), 0);  // the flow let go of the death event
}

TEST_F(GameFlowTest, AllEnemiesDyingRightAfterThePlayerChangesNothing) {
    StartRun();
    KillPlayer();
    Advance(0.05f);
    team.ForceKillAllEnemies();
    // Long enough for a 2.5 second win delay begun at the kill, so a second scheduled end would
    // show up in the journal.
    Advance(3.0f);
    EXPECT_TRUE(Saw("lose"));
    EXPECT_FALSE(Saw("win"));
}

TEST_F(GameFlowTest, RepeatedEndTriggersAreIgnored) {
    StartRun();
    team.ForceKillAllEnemies();
    team.ForceKillAllEnemies();
    KillPlayer();
    KillPlayer();
    Advance(3.0f);
    // Counted exactly, because a mere presence check would also pass if the win were announced
    // twice.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "win"), 1);
    EXPECT_EQ(sink.events.size(), 1u);
}

TEST_F(GameFlowTest, UnloadingTheSceneDuringTheDelayCancelsTheEnd) {
    StartRun();
    team.ForceKillAllEnemies();
    Advance(1.0f);
    // The delay is cut at 1.0 second, and the 2.0 after it would have carried it past its end.
    initializer.Deinitialize();
    Advance(2.0f);
    EXPECT_FALSE(Saw("win"));
    EXPECT_TRUE(sink.events.empty());
    // Nothing of the run reaches the flow any more.
    journal.clear();
    initializer.StartGameplay();
    // A flow still listening would have added "timeScale 1".
    EXPECT_EQ(journal, std::vector<std::string>{"started"});  // the test's own listener only
}

TEST_F(GameFlowTest, AFlowDestroyedDuringTheDelayIsSkipped) {
    StartRun();
    KillPlayer();
    // The pending delayed call stays behind in the fake, which is advanced past the loss delay
    // next. The scale staying at 1 shows that the end did not run.
    flow.reset();  // the scope went without its deinitialisation
    Advance(0.5f);  // the sanitizers would catch a call into the freed flow
    EXPECT_TRUE(sink.events.empty());
    EXPECT_FLOAT_EQ(time.scale, 1.0f);
}

}  // namespace
