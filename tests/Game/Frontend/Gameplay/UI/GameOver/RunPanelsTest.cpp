// The panels that frame a run in the real combat scene: tap-to-play with the run's upgrade window,
// the win panel (texts, the completion, the unlocked perks), the lose panel, the revive, and the
// main menu entered from a frozen run.
#include <functional>
#include <ostream>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Game/Backend/Gameplay/Configs/Perks/PerkDescriptor.h"
#include "Game/Backend/Gameplay/Perks/IPerkProvider.h"
#include "Game/Backend/Gameplay/Statuses/StatusesData.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Frontend/Autoplay/AutoplayTapper.h"
#include "Game/Frontend/Gameplay/UI/GameOver/WinGamePanel.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkDetailsView.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkView.h"
#include "Game/Frontend/Meta/MetaStatistics/GameplayStatsWindow.h"
#include "Game/Frontend/Meta/MetaStatistics/StatProgressionWindow.h"
#include "Game/Frontend/Meta/Widgets/SpinningGlow.h"
#include "PanelsFixture.h"

namespace PanelsTesting {
namespace {

// How a player starts play from the upgrade phase.
struct StartCase {
    const char* name;
    std::function<void(PanelsFixture&)> start;
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class TapToPlay : public PanelsFixture, public ::testing::WithParamInterface<StartCase> {
public:
    void TapPrompt() { Tap("TapToPlay/Prompt"); }
    void PressEnter() { Press(Engine::Key::Return); }
};

TEST_P(TapToPlay, AnAffordableUpgradeOpensTheWindowBesideItAndTheTapStartsPlayAndReportsTheLevel) {
    SavePosition(0, 2, 1000);
    Engine::LogCapture log;
    ASSERT_TRUE(Start());
    Frames(3);
    auto* window = runtime->FindFirst<Game::GameplayStatsWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown("TapToPlay"));
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Project().Resolve<Game::IGameSettings>().GamePaused());

    // The window takes taps while tap-to-play waits below it.
    Tap("UpgradeArea/UpgradeWindow/Panel/Upgrade/Buy");
    EXPECT_LT(Gold(), 1000) << "the first upgrade was bought";
    EXPECT_TRUE(Shown("TapToPlay"));
    EXPECT_FALSE(log.Contains("[GameFlow] Game started."));

    GetParam().start(*this);
    EXPECT_FALSE(Shown("TapToPlay"));
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Project().Resolve<Game::IGameSettings>().GamePaused());
    EXPECT_EQ(log.Count("[GameFlow] Game started."), 1);
    const int overall = Biomes().CurrentLevel();
    EXPECT_EQ(log.Count("[Analytics] Start biome: 0, level: " + std::to_string(overall)), 1);
    Seconds(1);
    EXPECT_FALSE(window->IsOpen()) << "closed for good";
}

INSTANTIATE_TEST_SUITE_P(
    Panels, TapToPlay,
    ::testing::Values(StartCase{"TapOnThePrompt", [](PanelsFixture& f) { static_cast<TapToPlay&>(f).TapPrompt(); }},
                      StartCase{"EnterKey", [](PanelsFixture& f) { static_cast<TapToPlay&>(f).PressEnter(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The autoplay starts a run held in the upgrade phase with a tap of its own, as a player would.
TEST_F(PanelsFixture, TheAutoplayTapsToPlayThroughTheUpgradeWindow) {
    SavePosition(0, 0, 1000);
    Engine::LogCapture log;
    CombatOptions options;
    options.autoplay = true;
    ASSERT_TRUE(Start(options));
    Frames(10);
    EXPECT_EQ(log.Count("[GameFlow] Game started."), 1);
    EXPECT_FALSE(Shown("TapToPlay"));
    EXPECT_EQ(Gold(), 1000) << "it buys nothing";
}

TEST_F(PanelsFixture, WithNothingAffordablePlayStartsAtOnceAndNoStartPanelShows) {
    ASSERT_TRUE(Start());
    Frames(3);
    EXPECT_FALSE(Shown("TapToPlay"));
    EXPECT_FALSE(runtime->FindFirst<Game::GameplayStatsWindow>()->IsOpen());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// A win on a biome's last level: the level line shows the level won, the completion moves the
// progression to the next biome, and the perk list is the new position's.
struct WinCase {
    const char* name;
    bool perkAtNextPosition;
};

void PrintTo(const WinCase& c, std::ostream* out) { *out << c.name; }

class WinPanel : public PanelsFixture, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinPanel, OnABiomesLastLevelShowsThatLevelRecordsTheCompletionAndListsTheNewPositionsPerks) {
    std::unique_ptr<DataCopy> copy;
    CombatOptions options;
    if (!GetParam().perkAtNextPosition) {
        // Nothing unlocks at the second biome's first level.
        copy = std::make_unique<DataCopy>("panels-win-no-perk");
        copy->Edit("perks.json", [](nlohmann::json& json) {
            for (auto& perk : json["perks"])
                if (perk["unlock"]["biome"] == 1 && perk["unlock"]["level"] == 0) perk["unlock"]["level"] = 1;
        });
        options.dataDir = copy->Dir();
    }
    SavePosition(0, 4);
    ASSERT_TRUE(Start(options));
    Frames(3);
    const int goldBefore = Gold();
    ASSERT_TRUE(KillAnEnemy());
    WinAndWait();

    EXPECT_TRUE(Shown("WinPanel"));
    EXPECT_EQ(TextOf("WinPanel/Panel/Level"), "Level: 5") << "the level won, read before the completion";
    EXPECT_EQ(TextOf("WinPanel/Panel/Gold/Amount"), std::to_string(Reward().RewardToClaim()));
    EXPECT_GT(Reward().RewardToClaim(), 0);
    EXPECT_EQ(Gold() - goldBefore, Reward().RewardToClaim()) << "the figure is what the win paid";
    EXPECT_EQ(store.GetInt("currentBiome", -1), 1);
    EXPECT_EQ(store.GetInt("currentBiomeLevel", -1), 0);

    const auto expected = Gameplay().Resolve<Game::IPerkProvider>().FindPerksToUnlock(1, 0);
    Engine::SceneObject* perks = Find("WinPanel/Panel/Perks");
    ASSERT_NE(perks, nullptr);
    EXPECT_EQ(perks->ActiveSelf(), GetParam().perkAtNextPosition);
    EXPECT_EQ(expected.empty(), !GetParam().perkAtNextPosition) << "the data holds the case";
    const auto views = Find("WinPanel/Panel/Perks/List")->GetComponentsInChildren<Game::PerkView>(true);
    ASSERT_EQ(views.size(), expected.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
        ASSERT_NE(views[i]->Descriptor(), nullptr);
        EXPECT_EQ(views[i]->Descriptor()->Id(), expected[i]->Id());
        EXPECT_EQ(views[i]->Object().Name(), "Perk" + std::to_string(i));
    }
    if (!views.empty()) {
        // A tap on an unlocked perk opens its card in the details pop-up, drawn over the panel:
        // its close button takes the next tap, and the panel is still there behind it.
        auto* details = runtime->FindFirst<Game::PerkDetailsView>();
        ASSERT_NE(details, nullptr);
        Tap("WinPanel/Panel/Perks/List/Perk0/Slot");
        ASSERT_TRUE(details->IsShown());
        auto* name = Scene().Find("PerkDetailsCanvas/PerkDetails/Card/Name")->GetComponent<Engine::UI::Text>();
        EXPECT_EQ(name->GetText(), expected[0]->PerkName());
        EXPECT_TRUE(Game::AutoplayTapper::Tappable(Scene(), "PerkDetailsCanvas/PerkDetails/Close"));
        TapAt(*Scene().Find("PerkDetailsCanvas/PerkDetails/Close"));
        EXPECT_FALSE(details->IsShown());
        EXPECT_TRUE(Shown("WinPanel"));
    }

    // The buttons follow the gold line with the perk row between them, or with no empty band
    // where the row would be.
    const float goldBottom = Find("WinPanel/Panel/Gold")->GetComponent<Engine::UI::UIRect>()->WorldCorners()[0].y;
    const float nextTop = Find("WinPanel/Panel/NextLevel")->GetComponent<Engine::UI::UIRect>()->WorldCorners()[2].y;
    const float rowHeight = Find("WinPanel/Panel/Perks/List")->GetComponent<Engine::UI::UIRect>()->WorldCorners()[2].y -
                            Find("WinPanel/Panel/Perks/List")->GetComponent<Engine::UI::UIRect>()->WorldCorners()[0].y;
    EXPECT_GT(goldBottom, nextTop);
    if (GetParam().perkAtNextPosition)
        EXPECT_GT(goldBottom - nextTop, rowHeight);
    else
        EXPECT_LT(goldBottom - nextTop, rowHeight);

    // Spins on real time while the game is frozen.
    auto* glow = Find("WinPanel/Panel/Glow")->GetComponent<Game::SpinningGlow>();
    EXPECT_EQ(glow->TurnSeconds(), data->panels.timing.glowTurnSeconds);
    const float angle = glow->GetTransform().LocalEulerAngles().z;
    Frames(20);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_NE(glow->GetTransform().LocalEulerAngles().z, angle);

    Tap("WinPanel/Panel/NextLevel");
    Frames(2);
    EXPECT_EQ(Scene().Name(), "Gameplay");
    EXPECT_EQ(Biomes().CurrentBiomeIndex(), 1);
    EXPECT_EQ(Biomes().GetCurrentBiomeLevel(1), 0);
    EXPECT_FALSE(Shown("WinPanel")) << "a fresh scene";
}

INSTANTIATE_TEST_SUITE_P(Panels, WinPanel,
                         ::testing::Values(WinCase{"WithAPerkUnlocked", true}, WinCase{"WithNone", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelsFixture, TheLosePanelComesTwoAndAHalfRealSecondsAfterTheLossAndRetryReplaysTheLevel) {
    SavePosition(0, 1);
    ASSERT_TRUE(Start());
    Frames(3);
    const int goldBefore = Gold();
    ASSERT_TRUE(KillAnEnemy());
    Die();
    Seconds(2);
    EXPECT_FALSE(Shown("LosePanel")) << "still waiting";
    Seconds(1);
    ASSERT_TRUE(Shown("LosePanel"));
    EXPECT_EQ(TextOf("LosePanel/Panel/Level"), "Level: 2");
    EXPECT_EQ(TextOf("LosePanel/Panel/Gold/Amount"), std::to_string(Gold() - goldBefore));
    EXPECT_GT(Gold(), goldBefore);
    EXPECT_TRUE(Find("LosePanel/Panel/Revive")->ActiveSelf());

    Press(Engine::Key::Return);  // the panel's main button: retry
    Frames(2);
    EXPECT_EQ(Biomes().GetCurrentBiomeLevel(0), 1) << "the same level again";
    EXPECT_FALSE(Shown("LosePanel"));
}

// A revive: full hit points, the short shield, play on at time scale 1, the loss undone; the
// button is offered once; the run's second end pays only what was earned after the loss.
struct SecondEnd {
    const char* name;
    bool win;
};

void PrintTo(const SecondEnd& c, std::ostream* out) { *out << c.name; }

class Revive : public PanelsFixture, public ::testing::WithParamInterface<SecondEnd> {};

TEST_P(Revive, OnceBringsThePlayerBackAndTheRunEndsAgainPayingOnlyWhatCameAfterTheLoss) {
    ASSERT_TRUE(Start());
    Frames(3);
    const int goldAtStart = Gold();
    ASSERT_TRUE(KillAnEnemy());
    LoseAndWait();
    ASSERT_TRUE(Shown("LosePanel"));
    const int lossPaid = Gold() - goldAtStart;
    ASSERT_GT(lossPaid, 0);
    EXPECT_EQ(TextOf("LosePanel/Panel/Gold/Amount"), std::to_string(lossPaid));

    Tap("LosePanel/Panel/Revive");
    EXPECT_FALSE(Shown("LosePanel"));
    EXPECT_EQ(Player().HealthData().Current(), Player().HealthData().Max());
    EXPECT_TRUE(Player().StatusesData().HasShieldStatus());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Flow().IsGameEnded());
    EXPECT_FALSE(Flow().IsLost());
    EXPECT_EQ(Gold(), goldAtStart + lossPaid) << "a revive pays nothing";
    EXPECT_EQ(Reward().RewardToClaim(), 0) << "the paid coins are not owed again";
    Seconds(2);
    EXPECT_FALSE(Player().StatusesData().HasShieldStatus()) << "the shield is the short one";

    ASSERT_TRUE(KillAnEnemy());
    const int owed = Reward().RewardToClaim();
    ASSERT_GT(owed, 0);
    if (GetParam().win) {
        WinAndWait();
        ASSERT_TRUE(Shown("WinPanel"));
        EXPECT_EQ(TextOf("WinPanel/Panel/Gold/Amount"), std::to_string(owed));
        EXPECT_EQ(store.GetInt("currentBiomeLevel", -1), 1) << "the win is recorded";
    } else {
        LoseAndWait();
        ASSERT_TRUE(Shown("LosePanel"));
        EXPECT_EQ(TextOf("LosePanel/Panel/Gold/Amount"), std::to_string(owed));
        EXPECT_FALSE(Find("LosePanel/Panel/Revive")->ActiveSelf()) << "offered once per run";
        EXPECT_FALSE(ReviveModel().Revive());
        EXPECT_TRUE(Flow().IsLost());
    }
    EXPECT_EQ(Gold(), goldAtStart + lossPaid + owed) << "each coin paid once";
    EXPECT_EQ(store.GetInt("CurrencyAmount", -1), Gold());
}

INSTANTIATE_TEST_SUITE_P(Panels, Revive, ::testing::Values(SecondEnd{"ThenAWin", true}, SecondEnd{"ThenALoss", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelsFixture, AReviveWhileEveryEnemyDiedDuringTheLossWinsTheRun) {
    ASSERT_TRUE(Start());
    Frames(3);
    Die();
    Gameplay().Resolve<Game::IEnemyTeam>().ForceKillAllEnemies();  // inside the loss's tenth of a second
    Seconds(3);
    ASSERT_TRUE(Shown("LosePanel"));
    EXPECT_FALSE(Shown("WinPanel"));
    Tap("LosePanel/Panel/Revive");
    Seconds(3);
    EXPECT_TRUE(Shown("WinPanel"));
}

// Leaving a frozen run for the menu keeps the time scale at 0: the menu must still work in full.
TEST_F(PanelsFixture, TheMenuEnteredFromAFrozenRunMovesAndAnswers) {
    ASSERT_TRUE(Start());
    Frames(3);
    LoseAndWait();
    Tap("LosePanel/Panel/Menu");
    Frames(2);
    ASSERT_EQ(Scene().Name(), "MainMenu");
    ASSERT_EQ(Engine::Time::TimeScale(), 0.0f);

    auto* window = runtime->FindFirst<Game::StatProgressionWindow>();
    ASSERT_NE(window, nullptr);
    auto* glow = runtime->ActiveScene().FindComponent<Game::SpinningGlow>();
    ASSERT_NE(glow, nullptr);
    const float angle = glow->GetTransform().LocalEulerAngles().z;
    Engine::SceneObject* upgrades = Scene().Find("MenuCanvas/Upgrades");
    ASSERT_NE(upgrades, nullptr);
    TapAt(*upgrades);
    EXPECT_TRUE(window->IsOpen());
    Engine::SceneObject& panel = *Scene().Find("MenuCanvas/UpgradeWindow/Panel");
    Frames(30);
    EXPECT_NEAR(panel.GetTransform().LocalScale().x, 1.0f, 1e-3f) << "the pop-in ran";
    EXPECT_NE(glow->GetTransform().LocalEulerAngles().z, angle) << "the glow turns";
    TapAt(*Scene().Find("MenuCanvas/UpgradeWindow/Panel/Close"));
    EXPECT_FALSE(window->IsOpen());

    TapAt(*Scene().Find("MenuCanvas/Start"));
    Frames(3);
    EXPECT_EQ(Scene().Name(), "Gameplay");
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << "the run starts at the normal pace";
}

}  // namespace
}  // namespace PanelsTesting
