/*
 * Drives two HUD views by hand through fakes: one writes the biome name and level as text, the
 * other shows on a slider the share of enemies still to kill. Both views get their sources through
 * Construct and then react to events, so each test checks the widgets before and after the
 * initialise event. CountingTeam stands in for the enemy team and shares its goal and kill count
 * with the progress view, which sees kills arrive as events.
 */
#include <gtest/gtest.h>

#include "Game/Backend/Gameplay/Configs/Enemies/EnemyDescriptor.h"
#include "Game/Backend/Gameplay/Enemies/EnemyData.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Frontend/Gameplay/UI/BiomeLevel/BiomeInfoView.h"
#include "Game/Frontend/Gameplay/UI/BiomeLevel/BiomeLevelProgress.h"
#include "Game/Support/FakeBiomeProvider.h"
#include "Game/Support/FakeInitializer.h"
#include "Game/Support/FakeSaveStore.h"
#include "Game/Support/TestAccount.h"
#include "HudFixture.h"

namespace {

using HudTest::HudFixture;

// Keeps only the two numbers and the events the test needs. Adding and removing enemies does
// nothing, and the radius and vector searches clear the caller's list, so no stale entries stay in
// it.
class CountingTeam : public Game::IEnemyTeam {
public:
    Engine::Event<>& OnInitialize() override { return initialize; }
    Engine::Event<Game::EnemyData&>& OnKillEnemy() override { return kill; }
    Engine::Event<>& OnKillAllEnemies() override { return killAll; }
    // Not clamped: a goal of 2 with 3 kills gives -1, which the view has to cope with.
    int RemainingEnemies() const override { return goal - killed; }
    int MaxEnemies() const override { return goal; }
    std::shared_ptr<Game::EnemyData> AddEnemy(const Game::IEnemyDescriptor&, Engine::Vector3, int) override { return {}; }
    void RemoveEnemy(Game::EnemyData&) override {}
    void FindEnemiesInRadius(Engine::Vector3, float, Game::EnemyList& out) const override { out.clear(); }
    void FindEnemiesInVectorFrom(Engine::Vector3, Engine::Vector3, float, Game::EnemyList& out) const override {
        out.clear();
    }
    Game::EnemyQueryBuffers& QueryBuffers() const override { return buffers; }
    // Mutable because QueryBuffers is const yet hands out a writable reference.
    mutable Game::EnemyQueryBuffers buffers;
    void ForceKillAllEnemies() override {}

    void Kill(Game::EnemyData& enemy) {
        // Counted before the event is raised, so a listener that asks for RemainingEnemies already
        // sees this kill.
        ++killed;
        kill.Invoke(enemy);
    }

    Engine::Event<> initialize, killAll;
    Engine::Event<Game::EnemyData&> kill;
    int goal = 0, killed = 0;
};

// The stored level counts from 0 and the text from 1: level 4 is shown as "Level: 5". Construct
// alone must write nothing, and after the initialise event no subscription may be left.
TEST_F(HudFixture, BiomeNameAndLevelAreWrittenWhenTheRunInitialises) {
    GameTest::FakeInitializer initializer;
    GameTest::FakeBiomeProvider biomes;
    biomes.biome = 1;
    biomes.biomeLevel = 4;
    Engine::SceneObject& o = runtime->CreateObject("Top", &canvasObject->GetTransform());
    auto& name = o.AddComponent<Engine::UI::Text>();
    auto& level = runtime->CreateObject("Level", &o.GetTransform()).AddComponent<Engine::UI::Text>();
    auto& view = o.AddComponent<Game::BiomeInfoView>();
    view.SetWidgets(name, level);
    view.Construct(initializer, biomes);
    EXPECT_EQ(level.GetText(), "");
    initializer.InitializeGameplay();
    EXPECT_EQ(name.GetText(), "Test");
    EXPECT_EQ(level.GetText(), "Level: 5");
    EXPECT_EQ(initializer.OnGameInitialized().Count(), 0) << "written once";
}

// The expected value is remaining over goal: 4 enemies less 1 kill leaves 3, and 3 / 4 = 0.75.
// Overkill (2 - 3 = -1) and a goal of 0 must both end at 0 rather than at a negative or undefined
// share.
TEST_F(HudFixture, LevelProgressShowsTheShareStillToKill) {
    struct Case {
        const char* name;
        int goal, kills;
        float expected;
    };
    const Case cases[] = {
        {"one of four killed", 4, 1, 0.75f},
        {"all killed", 4, 4, 0.0f},
        {"more kills than the goal", 2, 3, 0.0f},
        {"no goal (endless)", 0, 2, 0.0f},
    };
    GameTest::FakeSaveStore store;
    GameTest::TestAccount account{store};
    Game::EnemyDescriptor walker{"walker", 30, 4};
    // Shared by all cases, since it only serves as the argument of the kill event.
    Game::EnemyData enemy(walker, {}, account.account, 0, 0);
    for (const Case& c : cases) {
        CountingTeam team;
        team.goal = c.goal;
        Engine::SceneObject& o = runtime->CreateObject("Progress", &canvasObject->GetTransform());
        auto& slider = Game::HudWidgets::Bar(o, Engine::Color::Black(), Engine::Color::Yellow(), 10.0f);
        // Starts the slider full, so that a change made by the early kill below would show.
        slider.SetValueWithoutNotify(1.0f);
        auto& progress = o.AddComponent<Game::BiomeLevelProgress>();
        progress.SetSlider(slider);
        progress.Construct(team);
        team.Kill(enemy);  // before the team initialises: not counted yet
        EXPECT_FLOAT_EQ(slider.Value(), 1.0f) << c.name;
        // Takes the early kill back out of the count; otherwise "one of four killed" would end at
        // 2 / 4 = 0.5.
        team.killed = 0;
        team.initialize.Invoke();
        for (int i = 0; i < c.kills; ++i) team.Kill(enemy);
        EXPECT_FLOAT_EQ(slider.Value(), c.expected) << c.name;
    }
}

}  // namespace
