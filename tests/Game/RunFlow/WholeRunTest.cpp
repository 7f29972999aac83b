/*
 * Plays whole runs on the shipped data with real services, stepping the engine runtime by fixed
 * frames instead of running the application. The fixture loads the data, builds a long-lived
 * project container and lets each test load and unload a gameplay container beneath it. Enemies
 * are spawned and damaged by hand, and the flow then reacts while frames advance. One journal
 * collects entries from the analytics sink and from listeners the first test adds, so a single
 * comparison checks both what happened and in which order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/DependencyInjection/Container.h"
#include "Game/Backend/Analytics/AnalyticsService.h"
#include "Game/Backend/Analytics/JsonLinesAnalyticsSink.h"
#include "Game/Backend/Data/LoadEnemies.h"
#include "Game/Backend/Data/LoadPlayerContent.h"
#include "Game/Backend/Data/LoadRunContent.h"
#include "Game/Backend/GameSettings.h"
#include "Game/Backend/Data/LoadArena.h"
#include "Game/Backend/Gameplay/Enemies/EnemyTeam.h"
#include "Game/Backend/Gameplay/Flow/BiomeProvider.h"
#include "Game/Backend/Gameplay/Flow/GameFlow.h"
#include "Game/Backend/Gameplay/Flow/RewardController.h"
#include "Game/Backend/Gameplay/Player/PlayerRunData.h"
#include "Game/Backend/Meta/AccountData/AccountData.h"
#include "Game/Backend/Meta/MetaStatistics/UpgradeMetaStatisticsProvider.h"
#include "Game/DependencyInjection/PrefsSaveStore.h"
#include "Game/Frontend/Gameplay/GameplayInitializer.h"
#include "Game/Frontend/TimeManager.h"
#include "Game/Frontend/TweenDelayedCalls.h"
#include "Game/Support/FakePhysicsQueries.h"
#include "Game/Support/PrefsScope.h"
#include "Game/Support/TempDir.h"
#include "Game/Utilities/Initializer.h"
#include "Game/Utilities/UpdateProvider.h"

namespace {

using Engine::Delegate;

// Forwards to the real file sink and notes each event in the run's journal.
class JournalingSink : public Game::IProgressionSink {
public:
    using Interfaces = Engine::Interfaces<Game::IProgressionSink>;
    // The journal is kept as a plain pointer, so it must outlive the sink; the fixture declares it
    // earlier for that reason.
    JournalingSink(std::filesystem::path dir, std::vector<std::string>& journal) : _file(std::move(dir)), _journal(&journal) {}
    void ProgressionEvent(Game::ProgressionStatus status, const std::optional<std::string>& p1,
                          const std::optional<std::string>& p2, const std::optional<std::string>& p3, int score) override {
        // The file is written first, so a journal entry means the real sink has already returned.
        _file.ProgressionEvent(status, p1, p2, p3, score);
        _journal->push_back("analytics " + std::string(Game::ToString(status)));
    }
    const std::filesystem::path& File() const { return _file.File(); }

private:
    Game::JsonLinesAnalyticsSink _file;
    std::vector<std::string>* _journal;
};

// The whole model of a run, wired as the game's two scopes wire it, on the shipped designer data,
// without any scene component beyond the lifecycle hub, the tick provider and the gameplay starter.
class WholeRunTest : public ::testing::Test {
protected:
    // Uses saveDir and journal, which are declared before sink and therefore already constructed
    // here.
    WholeRunTest() : sink(std::make_shared<JournalingSink>(saveDir.Path(), journal)) {
        Engine::Log::SetConsoleEnabled(false);
        const auto dataDir = std::filesystem::path(LB_ASSETS_DIR) / "data";
        // The order of loading matters: the run content needs the arena's lane count, the player
        // content needs the levels per biome, and the death effect check needs both enemies and
        // hit effects. Problems from all four steps gather in errors, which each test asserts to
        // be empty before it plays.
        Game::LoadArena(dataDir, "assets/data", errors, arena);
        Game::LoadRunContent(dataDir, "assets/data", errors, arena.LaneCount(), run);
        Game::LoadPlayerContent(dataDir, "assets/data", errors, run.LevelsPerBiome(), player);
        Game::CheckEnemyDeathEffects(run.enemies, player.hitEffects, "assets/data", errors);

        auto& host = runtime.CreateObject("Project");
        project.BindInterfacesAndSelfComponent<Game::Initializer>(host);
        project.BindInterfacesAndSelfComponent<Game::UpdateProvider>(host);
        project.BindInterfacesAndSelfTo<Game::GameSettings>();
        project.BindFromInstance(run.metaUpgrades);
        project.BindInterfacesAndSelfFromInstance(run.biomes);
        project.BindInterfacesTo<Game::PrefsSaveStore>();
        project.BindInterfacesTo<Game::AccountData>();
        // The fixture keeps its own shared pointer to the sink as well, because the first test
        // asks it for the path of the written file.
        project.BindInterfacesToOwned(sink);
        project.BindInterfacesAndSelfTo<Game::AnalyticsService>();
        project.BindInterfacesAndSelfTo<Game::BiomeProvider>();
        project.BindInterfacesAndSelfTo<Game::UpgradeMetaStatisticsProvider>();
        project.BindInterfacesFromInstance(physics);
        project.Build();
        runtime.Step(1.0f / 60.0f);  // the start-up scene's first frame: the account loads its upgrades
    }
    ~WholeRunTest() override {
        // The gameplay scene goes before the project objects, as when the application unloads it.
        if (gameplayHost) UnloadGameplay();
        Engine::Log::SetConsoleEnabled(true);
    }

    // Loading the gameplay scene: a fresh scope under the project scope, started on its first frame.
    void LoadGameplay() {
        // Takes the project container as parent, so gameplay services can depend on project ones.
        // The parent must outlive this scope.
        gameplay = std::make_unique<Engine::Container>(&project);
        gameplayHost = &runtime.CreateObject("Gameplay");
        gameplay->BindInterfacesAndSelfComponent<Game::GameplayInitializer>(*gameplayHost);
        gameplay->BindInterfacesAndSelfTo<Game::TimeManager>();
        gameplay->BindInterfacesTo<Game::TweenDelayedCalls>();
        gameplay->BindFromInstance(enemyLayers);
        gameplay->BindFromInstance(player.experience);
        gameplay->BindInterfacesTo<Game::PlayerRunData>();
        gameplay->BindInterfacesAndSelfTo<Game::EnemyTeam>();
        gameplay->Bind<Game::RewardController>();
        gameplay->BindInterfacesAndSelfTo<Game::GameFlow>();
        gameplay->Build();
    }
    void UnloadGameplay() {
        // The host goes first and one frame is stepped while the gameplay container still exists;
        // only then is the container dropped. Clearing the pointer last tells the fixture's
        // destructor that no scope is left to unload.
        runtime.Destroy(*gameplayHost);
        runtime.Step(1.0f / 60.0f);
        gameplay.reset();
        gameplayHost = nullptr;
    }
    void Advance(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so float error cannot lose one:
        // 2.1 seconds gives 126 frames, 0.2 gives 12.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) runtime.Step(1.0f / 60.0f);
    }
    template <class T>
    T& Get() { return gameplay->Resolve<T>(); }

    // What the lanes and the enemy scene objects do, by hand: every placement of the current
    // level becomes a model, and a model at 0 hit points reports its death once.
    std::vector<std::shared_ptr<Game::EnemyData>> SpawnLevel() {
        auto& provider = project.Resolve<Game::BiomeProvider>();
        const int biome = provider.CurrentBiomeIndex();
        // The level index counts within the biome, not over the whole game.
        const auto& level = run.biomes.GetLevelDescriptor(biome, provider.GetCurrentBiomeLevel(biome));
        auto& team = Get<Game::IEnemyTeam>();
        std::vector<std::shared_ptr<Game::EnemyData>> spawned;
        for (const auto& placement : level.CopyPlacements()) {
            // The lane index serves directly as x, and every enemy starts at z 20, whatever its
            // wave.
            auto enemy = team.AddEnemy(placement->Descriptor(), {static_cast<float>(placement->ThreadmillIndex()), 0.0f, 20.0f},
                                       placement->WaveIndex());
            Game::EnemyData* raw = enemy.get();
            auto died = std::make_shared<bool>(false);
            // The functor holds a raw pointer because it is stored in the enemy's own event: a
            // shared pointer there would keep the enemy alive forever. It also refers to the team
            // of the current gameplay scope, so these enemies must not be killed after that scope
            // is unloaded.
            enemy->HealthData().OnDeath.Add(Delegate<>::FromFunctor(raw, [raw, died, &team] {
                // The flag is shared, so copies of the functor agree on it, and a repeated death
                // event cannot remove the enemy twice.
                if (*died) return;
                *died = true;
                team.RemoveEnemy(*raw);
            }));
            spawned.push_back(enemy);
        }
        return spawned;
    }

    Game::DataErrors errors;
    Game::ArenaSettings arena;
    Game::RunContent run;
    Game::PlayerContent player;
    // Member order is a rule here. Members are destroyed from the bottom up, so the containers go
    // before the runtime, the runtime before the journal and save folder, and the in-memory store
    // is detached only after all of them.
    GameTest::PrefsScope prefs;
    Game::EnemyLayerMask enemyLayers;  // no bodies here: nothing ever blocks the way
    GameTest::TempDir saveDir;
    std::vector<std::string> journal;
    Engine::Runtime runtime;
    GameTest::FakePhysicsQueries physics;
    std::shared_ptr<JournalingSink> sink;
    Engine::Container project;
    std::unique_ptr<Engine::Container> gameplay;
    // Null whenever no gameplay scope is loaded.
    Engine::SceneObject* gameplayHost = nullptr;
};

// Follows a win from the first frame to the next level. The listeners append to the journal in the
// order they are called, which the comparison further down relies on.
TEST_F(WholeRunTest, KillingTheFirstLevelWinsPaysStoresAdvancesAndReportsInThatOrder) {
    ASSERT_TRUE(errors.Empty()) << errors.Lines()[0];
    LoadGameplay();
    auto& flow = Get<Game::IGameFlow>();
    auto& account = project.Resolve<Game::IAccountData>();
    auto& provider = project.Resolve<Game::BiomeProvider>();
    // Added before the run's first frame, while the completion listener below is added after it;
    // the expected journal has the gold entry between the two.
    flow.OnGameWin().Add(Delegate<>::FromFunctor(this, [this] { journal.push_back("win"); }));
    flow.OnGameLose().Add(Delegate<>::FromFunctor(this, [this] { journal.push_back("lose"); }));
    account.Gold().OnChange().Add(Delegate<int>::FromFunctor(this, [this](int gold) {
        // Reads the store inside the change event, which proves that the new amount was already
        // saved when listeners hear of it. A missing key would show as -1.
        journal.push_back("gold " + std::to_string(gold) + " stored " + std::to_string(Engine::Prefs::GetInt("CurrencyAmount", -1)));
    }));

    runtime.Step(1.0f / 60.0f);  // the gameplay scene's first frame initialises the run
    EXPECT_FALSE(project.Resolve<Game::IGameSettings>().GamePaused());  // nothing affordable: play at once
    EXPECT_EQ(Get<Game::IPlayerRunData>().HealthData().Current(), 100);
    // The win panel's part, standing in: it records the completion when the win is announced.
    flow.OnGameWin().Add(Delegate<>::FromFunctor(this, [this, &provider] {
        // Completing comes before composing the entry, so the entry shows the new position: biome
        // 0, level 1 in the biome, level 1 overall.
        provider.CompleteLevel();
        journal.push_back("completed " + std::to_string(provider.CurrentBiomeIndex()) + "/" +
                          std::to_string(provider.GetCurrentBiomeLevel(provider.CurrentBiomeIndex())) + "/" +
                          std::to_string(provider.CurrentLevel()));
    }));

    auto& team = Get<Game::EnemyTeam>();
    auto enemies = SpawnLevel();
    // Every placement must have become an enemy the flow counts, or killing them all would not
    // mean the level is cleared.
    ASSERT_EQ(static_cast<int>(enemies.size()), team.MaxEnemies());
    Advance(2.1f);  // past the newcomers' grace period; they walk meanwhile
    EXPECT_LT(enemies[0]->Position().z, 20.0f);
    int coins = 0;
    for (auto& enemy : enemies) {
        // Summed from the enemies themselves, so the expected gold follows the designer data when
        // rewards change.
        coins += enemy->CoinReward();
        while (enemy->HealthData().IsAlive()) enemy->DealDamage(3);
    }
    EXPECT_EQ(team.RemainingEnemies(), 0);
    EXPECT_TRUE(journal.empty());  // the win waits for its delay
    // Another 156 frames, enough for the delayed win and everything it triggers.
    Advance(2.6f);

    const std::string gold = std::to_string(coins);  // the starting income is 100 %
    EXPECT_EQ(journal, (std::vector<std::string>{"win", "gold " + gold + " stored " + gold, "completed 0/1/1",
                                                 "analytics complete"}));
    EXPECT_EQ(account.Gold().Amount(), coins);
    // The win leaves game time stopped.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);

    std::ifstream lines(sink->File());
    std::vector<nlohmann::json> written;
    for (std::string line; std::getline(lines, line);) written.push_back(nlohmann::json::parse(line));
    // The sink writes one JSON object per line, and a won run must report exactly once.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0]["status"], "complete");
    EXPECT_EQ(written[0]["progression01"], "0");
    EXPECT_EQ(written[0]["progression02"], "1");
    EXPECT_TRUE(written[0]["progression03"].is_null());
    EXPECT_EQ(written[0]["score"], 0);

    // The next load of the scene plays the next level, with a fresh flow and team.
    UnloadGameplay();
    LoadGameplay();
    runtime.Step(1.0f / 60.0f);
    // Index 1 is the second level of biome 0, reached because the win listener completed the
    // first.
    EXPECT_EQ(Get<Game::EnemyTeam>().MaxEnemies(),
              static_cast<int>(run.biomes.GetLevelDescriptor(0, 1).Placements().size()));
    EXPECT_FALSE(Get<Game::GameFlow>().IsGameEnded());
}

// Kills one enemy, then the player, and checks that the loss still pays for that kill but leaves
// the stored level alone.
TEST_F(WholeRunTest, DyingLosesPaysWhatWasKilledAndKeepsTheProgression) {
    ASSERT_TRUE(errors.Empty()) << errors.Lines()[0];
    LoadGameplay();
    runtime.Step(1.0f / 60.0f);
    auto enemies = SpawnLevel();
    Advance(2.1f);
    while (enemies[0]->HealthData().IsAlive()) enemies[0]->DealDamage(3);
    // Far above the 100 health a fresh run starts with, so one hit is enough.
    Get<Game::IPlayerRunData>().ReceiveDamage(1000);
    Advance(0.2f);
    // Only the first enemy died, so its reward is the entire payment.
    EXPECT_EQ(project.Resolve<Game::IAccountData>().Gold().Amount(), enemies[0]->CoinReward());
    // Passes both when the key was never written and when it holds 0.
    EXPECT_EQ(Engine::Prefs::GetInt("currentLevel", 0), 0);
    // No "lose" entry is expected, since this test adds no flow listeners and only the sink writes
    // to the journal.
    EXPECT_EQ(journal, std::vector<std::string>{"analytics fail"});
}

}  // namespace
