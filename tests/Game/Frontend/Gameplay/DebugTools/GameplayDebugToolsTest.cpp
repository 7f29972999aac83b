/*
 * Plays the real combat scene and works its debug tools by tapping them, then checks the effect on
 * the game's own services. The tools stay hidden until the digit sequence is tapped or debug mode
 * is enabled; after that the dock shows, and its button opens the panel of cheats. Begin has to
 * come first in each test, because it starts the scene and sets the screen size that the taps rely
 * on.
 */
#include <string>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/UISystem.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Entities/HealthData.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Backend/Gameplay/Flow/IGameFlow.h"
#include "Game/Backend/Gameplay/Player/ExperienceData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"
#include "Game/Backend/Meta/Entities/Currency.h"
#include "Game/Frontend/Gameplay/DebugTools/EnemyCounter.h"
#include "Game/Frontend/Gameplay/Scene/CombatSceneFixture.h"

namespace {

struct Outcome {
    int losses = 0;
    void Lost() { ++losses; }
};

// The combat scene with its debug tools, tapped through the input system on a 1080 x 1920 screen.
class GameplayDebugToolsTest : public CombatSceneTesting::CombatSceneFixture {
protected:
    void Begin() {
        ASSERT_TRUE(Start());
        runtime->GetSystem<Engine::UI::UISystem>()->SetScreenSize({1080.0f, 1920.0f});
        Frames(2);
    }
    // The path is looked up afresh on each call, so it finds the current scene's objects even
    // after a level jump has replaced them.
    Engine::SceneObject* Debug(const std::string& path) { return Scene().Find("DebugCanvas/" + path); }
    // A missing object counts as inactive, so a false result does not prove that the object
    // exists.
    bool Active(const std::string& path) {
        Engine::SceneObject* o = Debug(path);
        return o && o->ActiveInHierarchy();
    }
    // The path must name an existing object with a Text, as nothing is checked here.
    std::string TextOf(const std::string& path) { return Debug(path)->GetComponent<Engine::UI::Text>()->GetText(); }
    void Tap(const std::string& path) {
        Engine::SceneObject* o = Debug(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->ActiveInHierarchy()) << path;
        const auto corners = o->GetComponent<Engine::UI::UIRect>()->WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre of the control.
        const Engine::Vector2 at = Engine::Vector2(corners[0] + corners[2]) * 0.5f;
        auto* input = runtime->GetSystem<Engine::Input>();
        input->InjectPointerDown(Engine::Input::MOUSE_POINTER_ID, at);
        // Press and release each get a frame of their own, so the UI sees the button held before
        // it is let go. On return the click has been handled.
        Frames(1);
        input->InjectPointerUp(Engine::Input::MOUSE_POINTER_ID, at);
        Frames(1);
    }
    void OpenTools() {
        // The digits come from the scene's data, so the tests that use this helper follow a
        // changed sequence. The test of the sequence itself taps fixed digits.
        for (char d : data->debug.activator.sequence) Tap(std::string("ActivatorPad/Digit") + d);
        ASSERT_TRUE(Active("Dock"));
        Tap("Dock/Open");
        ASSERT_GT(Debug("Panel")->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 0.0f);
    }
};

TEST_F(GameplayDebugToolsTest, HiddenInPlayUntilTheSequenceIsTapped) {
    Begin();
    EXPECT_FALSE(Active("Dock"));
    EXPECT_FALSE(Active("Panel"));
    Tap("ActivatorPad/Digit1");
    Tap("ActivatorPad/Digit4");
    Tap("ActivatorPad/Digit2");
    Seconds(1);
    EXPECT_FALSE(Active("Dock")) << "three of the four digits";
    Tap("ActivatorPad/Digit3");
    EXPECT_TRUE(Active("Dock"));
}

TEST_F(GameplayDebugToolsTest, CountersShowTheFrameRateAndTheEnemiesLeft) {
    Begin();
    // Debug mode brings up the dock without the digits being tapped.
    Project().Resolve<Game::IGameSettings>().EnableDebugMode();
    Seconds(3);
    EXPECT_EQ(TextOf("Dock/Fps"), "FPS: 60");
    auto& team = Gameplay().Resolve<Game::IEnemyTeam>();
    // The expected text comes from the counter's own Format, so this checks the number shown and
    // leaves the wording free.
    EXPECT_EQ(TextOf("Dock/Enemies"), Game::EnemyCounter::Format(team.RemainingEnemies()));
    EXPECT_GT(team.RemainingEnemies(), 0);
    auto enemies = team.FindEnemiesInRadius({0.0f, 0.0f, 0.0f}, 1e6f);
    // The remaining count includes enemies that have yet to appear, so it can be above zero while
    // the field is empty. The search radius takes in the whole field, and the wait is at most 60
    // rounds of one second.
    for (int second = 0; second < 60 && enemies.empty(); ++second) {
        Seconds(1);
        enemies = team.FindEnemiesInRadius({0.0f, 0.0f, 0.0f}, 1e6f);
    }
    ASSERT_FALSE(enemies.empty()) << "the first wave comes on the field";
    const int before = team.RemainingEnemies();
    team.RemoveEnemy(*enemies.front());
    // No frame runs between the removal and this check, so the text has to change during the
    // RemoveEnemy call itself.
    EXPECT_EQ(TextOf("Dock/Enemies"), Game::EnemyCounter::Format(before - 1));
}

TEST_F(GameplayDebugToolsTest, EachCheatDoesWhatItsButtonSays) {
    Begin();
    OpenTools();
    for (std::size_t i = 0; i < data->debug.timeScales.size(); ++i) {
        Tap("Panel/TimeScales/TimeScale" + std::to_string(i));
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), data->debug.timeScales[i]) << i;
    }
    // The time scale is global and would stay at the last one tried for the rest of this test,
    // including the wait for the loss.
    Tap("Panel/TimeScales/TimeScale1");  // back to 1

    auto& gold = Project().Resolve<Game::IAccountData>().Gold();
    const int goldBefore = gold.Amount();
    Tap("Panel/Account/AddGold");
    EXPECT_EQ(gold.Amount(), goldBefore + data->debug.moneyValue);
    // The new amount must already be in the store once the tap returns, with no separate save.
    EXPECT_EQ(store.GetInt("CurrencyAmount", 0), goldBefore + data->debug.moneyValue);

    auto& player = Gameplay().Resolve<Game::IPlayerRunData>();
    const int level = player.ExperienceData().Level();
    Tap("Panel/Player/LevelUp");
    EXPECT_EQ(player.ExperienceData().Level(), level + 1);

    Outcome outcome;
    // The listener is added before the kill so that the announcement cannot be missed.
    Gameplay().Resolve<Game::IGameFlow>().OnGameLose().Add<&Outcome::Lost>(&outcome);
    Tap("Panel/Player/KillPlayer");
    EXPECT_EQ(player.HealthData().Current(), 0);
    Seconds(5);  // the loss is announced after a short pause
    EXPECT_EQ(outcome.losses, 1) << "the run ends as a loss";
}

TEST_F(GameplayDebugToolsTest, ALevelJumpPlaysThatLevelWithTheToolsFromItsFirstFrame) {
    Begin();
    OpenTools();
    Tap("Panel/Biome1/Level3");
    Frames(1);
    // Biome progress is resolved from the project, not from gameplay, because the jump replaces
    // the gameplay scene.
    auto& biomes = Project().Resolve<Game::IBiomeProvider>();
    EXPECT_EQ(biomes.CurrentBiomeIndex(), 1);
    EXPECT_EQ(biomes.GetCurrentBiomeLevel(1), 3);
    EXPECT_EQ(runtime->ActiveSceneName(), Game::SceneNames::GAMEPLAY);
    // The digits are not tapped again here, so the unlocked state has to carry over the scene
    // change, while the open panel does not.
    EXPECT_TRUE(Active("Dock")) << "shown from the new scene's first frame";
    EXPECT_EQ(Debug("Panel")->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 0.0f) << "the panel starts closed";
}

}  // namespace
