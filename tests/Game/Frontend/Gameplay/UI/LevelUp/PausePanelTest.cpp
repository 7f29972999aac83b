/*
 * Plays the gameplay scene through injected keys, taps and focus losses, and checks when the pause
 * panel opens, closes and freezes the game. The time scale is the state that the panel shares with
 * the level-up screen and the end of the run, so the tests read it together with the open flags: 0
 * while anything holds the game, 1 once nothing does. Each test calls Open first, and its list
 * gives the perks to be offered at a level-up. The last test follows owned perks from the HUD list
 * to the panel and on to the details card.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Runtime.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/ActivePerksList.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/ActivePerksPanel.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkDetailsView.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkView.h"
#include "LevelUpFixture.h"

namespace {

using namespace LevelUpTesting;

class PausePanelTest : public LevelUpFixture {
protected:
    // Runs one frame after the injection, so the event has been handled by the time the caller
    // checks the panel.
    void LoseFocus() {
        input->InjectFocusLost();
        Frames(1);
    }
    static constexpr const char* RESUME = "PauseCanvas/PausePanel/Panel/Resume";
    static constexpr const char* MENU = "PauseCanvas/PausePanel/Panel/Menu";
};

TEST_F(PausePanelTest, EscapeOrALostFocusPausesAndEscapeOrResumeGoesOn) {
    struct Case {
        const char* name;
        bool byFocus;
        bool resumeByButton;
    };
    // The two ways in and the two ways out are mixed, so that neither exit depends on how the
    // pause began.
    const Case cases[] = {{"escape, escape", false, false}, {"focus, resume", true, true}, {"focus, escape", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open({});
        // The scene is opened anew for each row, and a freeze left over from the row before would
        // stop the test here.
        ASSERT_EQ(Engine::Time::TimeScale(), 1.0f);
        if (c.byFocus)
            LoseFocus();
        else
            Key(Engine::Key::Escape);
        EXPECT_TRUE(pause->IsOpen());
        EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
        // A second loss of focus while paused changes nothing.
        LoseFocus();
        EXPECT_TRUE(pause->IsOpen());
        if (c.resumeByButton)
            Tap(RESUME);
        else
            Key(Engine::Key::Escape);
        EXPECT_FALSE(pause->IsOpen());
        EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    }
}

// With the level-up screen up, Escape and a lost focus must neither open the panel nor take the
// input away: the 1 key still picks the first card. A time scale of 1 after the pick shows that
// the ignored pause left no freeze behind.
TEST_F(PausePanelTest, NothingOpensOverTheLevelUpScreenAndItsPickStillWorks) {
    Open({{"blast_ball", "vitality"}});
    LevelUp();
    Key(Engine::Key::Escape);
    LoseFocus();
    EXPECT_FALSE(pause->IsOpen());
    Key(Engine::Key::Digit1);
    EXPECT_FALSE(view->IsOpen());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// Two screens hold the game frozen at once, and closing one must not release the hold of the
// other. Escape shuts the panel while the level-up screen keeps the scale at 0, and only the pick
// brings it back to 1.
TEST_F(PausePanelTest, ALevelUpUnderThePanelStaysFrozenWhenThePanelCloses) {
    Open({{"blast_ball", "vitality"}});
    Key(Engine::Key::Escape);
    ASSERT_TRUE(pause->IsOpen());
    // Experience that arrived in the frame the panel opened.
    LevelUp();
    // The panel is on top, so this press must not reach the cards. The same key works further
    // down, once the panel has closed.
    Key(Engine::Key::Digit1);
    EXPECT_TRUE(view->IsOpen()) << "the number keys wait while the pause panel is over the screen";
    Key(Engine::Key::Escape);
    EXPECT_FALSE(pause->IsOpen());
    EXPECT_TRUE(view->IsOpen());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    Key(Engine::Key::Digit1);
    EXPECT_FALSE(view->IsOpen());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(PausePanelTest, TheEndOfTheRunClosesThePanelAndKeepsTheGameFrozen) {
    Open({});
    Gameplay().Resolve<Game::IEnemyTeam>().ForceKillAllEnemies();
    Frames(2);
    Key(Engine::Key::Escape);  // within the win's delay, on real time
    ASSERT_TRUE(pause->IsOpen());
    // The win's delay runs out although the time scale is 0, and the panel must then close without
    // giving time back.
    Seconds(3);
    EXPECT_FALSE(pause->IsOpen());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    // Once the run is over, neither way of pausing may open the panel again, as resuming from it
    // would set a finished run going.
    Key(Engine::Key::Escape);
    LoseFocus();
    EXPECT_FALSE(pause->IsOpen()) << "the won run is frozen already";
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
}

// Unlike Resume, the Menu button leaves the scale at 0, so the run being left does not move on
// while the menu loads.
TEST_F(PausePanelTest, TheMenuButtonLoadsTheMainMenuWithTimeStillStopped) {
    Open({});
    Key(Engine::Key::Escape);
    Tap(MENU);
    Frames(1);
    EXPECT_EQ(runtime->ActiveScene().Name(), Game::SceneNames::MAIN_MENU);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
}

TEST_F(PausePanelTest, OwnedPerksShowPassiveFirstOnTheHudAndByKindOnThePanel) {
    Open({});
    Own("vitality");
    Own("quick_trigger");
    Own("blast_ball");
    Own("frost_ball");
    // Levels count from 0. The perks owned without a level argument are at 0 and read "Lv. 1",
    // while the highest level reads "Max" instead of a number.
    Own("laser_ball", Game::PerksData::MAX_PERK_UPGRADE_LEVEL);  // level 4
    Frames(1);

    const auto* list = runtime->FindFirst<Game::ActivePerksList>();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->Slots().size(), static_cast<size_t>(Game::ActivePerksList::MIN_SLOTS));
    const char* expected[] = {"vitality", "quick_trigger", "blast_ball", "frost_ball", "laser_ball"};
    // Five perks are owned, so slots 0 to 4 are active in this order and the slots after them stay
    // in the list but switched off.
    for (size_t i = 0; i < list->Slots().size(); ++i) {
        const Game::PerkView& slot = *list->Slots()[i];
        SCOPED_TRACE(i);
        if (i < std::size(expected)) {
            EXPECT_TRUE(slot.Object().ActiveSelf());
            ASSERT_NE(slot.Data(), nullptr);
            EXPECT_EQ(slot.Descriptor()->Id(), expected[i]);
        } else {
            EXPECT_FALSE(slot.Object().ActiveSelf());
        }
    }
    EXPECT_EQ(list->Slots()[0]->Parts()._levelText->GetText(), "Lv. 1");
    EXPECT_EQ(list->Slots()[4]->Parts()._levelText->GetText(), "Max");

    Key(Engine::Key::Escape);
    const auto* panel = runtime->FindFirst<Game::ActivePerksPanel>();
    // The panel's view lists hold owned perks only, so laser_ball, the third ball, is at index 2.
    ASSERT_EQ(panel->BallPerkViews().size(), 3u);
    ASSERT_EQ(panel->PassivePerkViews().size(), 2u);
    EXPECT_EQ(panel->BallPerkViews()[2]->Parts()._levelText->GetText(), "Max");
    EXPECT_EQ(TextOf("PauseCanvas/PausePanel/Panel/Balls/Perk3/Level"), "") << "the empty slot";
    EXPECT_FALSE(Find("PauseCanvas/PausePanel/Panel/Balls/Perk3/Slot/Active")->ActiveSelf());
    // Slot names count from 0: with two passives owned, Perk1 is the last one filled and Perk2 the
    // first one empty.
    EXPECT_FALSE(Find("PauseCanvas/PausePanel/Panel/Passives/Perk2/Slot/Active")->ActiveSelf());
    EXPECT_TRUE(Find("PauseCanvas/PausePanel/Panel/Passives/Perk1/Slot/Active")->ActiveSelf());

    // A tap on an owned perk opens its card at its current level; closing the pause closes it.
    auto* details = runtime->FindFirst<Game::PerkDetailsView>();
    ASSERT_FALSE(details->IsShown());
    Tap("PauseCanvas/PausePanel/Panel/Balls/Perk0/Slot");
    ASSERT_TRUE(details->IsShown());
    EXPECT_EQ(TextOf("PerkDetailsCanvas/PerkDetails/Card/Name"), Perk("blast_ball").PerkName());
    EXPECT_EQ(TextOf("PerkDetailsCanvas/PerkDetails/Card/Description"), Perk("blast_ball").GetDescription(0));
    Tap("PerkDetailsCanvas/PerkDetails/Close");
    EXPECT_FALSE(details->IsShown());
    EXPECT_TRUE(pause->IsOpen());
    Tap("PauseCanvas/PausePanel/Panel/Balls/Perk2/Slot");
    // laser_ball is owned at level 4, so its card must show that level's text, where blast_ball
    // above showed the text of level 0.
    EXPECT_EQ(TextOf("PerkDetailsCanvas/PerkDetails/Card/Description"), Perk("laser_ball").GetDescription(4));
    Key(Engine::Key::Escape);
    EXPECT_FALSE(details->IsShown());
}

}  // namespace
