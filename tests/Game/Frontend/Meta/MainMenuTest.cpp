/*
 * Checks the main menu from the player's side: biome cards and arrows, keyboard focus, both start
 * buttons, the upgrade window and the layout. A test usually writes a stored position with Save(),
 * loads the menu with Open() and sends taps or keys through the input system, which run the frames
 * they need. It then reads the outcome from the chooser, the window, the stored keys or the active
 * scene's name. Opening again within one test reloads the menu over the same store, which is how
 * the table-driven cases start afresh.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Frontend/Meta/MainMenu/BiomeLevelIndicator.h"
#include "Game/Frontend/Meta/MainMenu/BiomeView.h"
#include "Game/Frontend/Meta/Widgets/ButtonFeedback.h"
#include "Game/Frontend/Meta/Widgets/ShapeIcon.h"
#include "MenuFixture.h"

namespace {

using Game::BiomeLevelIndicator;
using State = BiomeLevelIndicator::State;
using MenuTest::MenuFixture;

std::vector<State> MarkerStates(const Game::BiomeView& view) {
    std::vector<State> states;
    for (const BiomeLevelIndicator* marker : view.Markers()) states.push_back(marker->Shown());
    return states;
}

// A null object counts as not shown, so the result of Find() can be passed straight in.
bool Shown(Engine::SceneObject* object) { return object && object->ActiveInHierarchy(); }

// The lowest and highest screen y an element covers.
std::pair<float, float> VerticalSpan(const Engine::SceneObject& object) {
    // Taking the extremes over the corners keeps the span right whatever order they come in and
    // however the element is turned.
    const auto corners = object.GetComponent<Engine::UI::UIRect>()->WorldCorners();
    float low = corners[0].y, high = corners[0].y;
    for (const auto& c : corners) {
        low = std::min(low, c.y);
        high = std::max(high, c.y);
    }
    return {low, high};
}

// Progression at biome 1, level 2, three levels in each biome.
TEST_F(MenuFixture, EachCardShowsItsBiomesStateAndOnlyTheCurrentOneIsShown) {
    Save(1, 2);
    Open();
    struct Expected {
        const char* name;
        bool locked;
        std::vector<State> markers;
        std::string line;
        bool shown;
    };
    // Stored levels count from zero. At biome 1, level 2, the second card has markers 0 and 1
    // completed and marker 2 current, and its line counts the current level too, giving "3/3". The
    // biome before it is complete, the one after it locked at "0/3".
    const Expected cards[] = {
        {"Sunny Meadow", false, {State::Completed, State::Completed, State::Completed}, "3/3", false},
        {"Ember Canyon", false, {State::Completed, State::Completed, State::Current}, "3/3", true},
        {"Frost Peaks", true, {State::Locked, State::Locked, State::Locked}, "0/3", false},
    };
    // The loop indexes both lists with the same i, so a difference in size has to end the test
    // here.
    ASSERT_EQ(chooser->BiomeViews().size(), std::size(cards));
    for (std::size_t i = 0; i < std::size(cards); ++i) {
        const Game::BiomeView& view = *chooser->BiomeViews()[i];
        const auto& parts = view.Parts();
        SCOPED_TRACE(cards[i].name);
        EXPECT_EQ(parts.biomeName->GetText(), cards[i].name);
        EXPECT_EQ(parts.lockIcon->ActiveSelf(), cards[i].locked);
        EXPECT_EQ(parts.glow->ActiveSelf(), !cards[i].locked);
        EXPECT_EQ(MarkerStates(view), cards[i].markers);
        EXPECT_EQ(parts.levels->GetText(), cards[i].line);
        EXPECT_EQ(view.IsShown(), cards[i].shown);
        EXPECT_FALSE(parts.biomeIcon->ShowsPlaceholder()) << "every shipped biome has its icon";
        // One marker look at a time.
        for (const BiomeLevelIndicator* marker : view.Markers()) {
            int active = 0;
            // ActiveSelf() adds 1 for each look that is on: a sum of 0 would be a blank marker, 2
            // would be two looks drawn over each other.
            for (Engine::Transform* look : marker->Object().GetTransform().Children()) active += look->Object().ActiveSelf();
            EXPECT_EQ(active, 1);
        }
    }
    EXPECT_EQ(chooser->ChosenBiomeIndex(), 1);
    EXPECT_TRUE(Shown(Find("PreviousBiome")));
    EXPECT_TRUE(Shown(Find("NextBiome")));
}

TEST_F(MenuFixture, TheFirstBiomeHasNoPreviousButtonAndTheLastNoNext) {
    struct Case {
        int biome;
        bool previous, next;
    };
    for (const Case c : {Case{0, false, true}, Case{2, true, false}}) {
        // No gold is passed, which lets Save() run again in the second round, after the account
        // has been made. Biome 2 is the last of the three.
        Save(c.biome, 0);
        Open();
        SCOPED_TRACE(c.biome);
        EXPECT_EQ(chooser->ChosenBiomeIndex(), c.biome);
        EXPECT_EQ(Shown(Find("PreviousBiome")), c.previous);
        EXPECT_EQ(Shown(Find("NextBiome")), c.next);
    }
}

TEST_F(MenuFixture, BrowsingToALockedBiomeDisablesTheStartsAndBrowsingBackRestoresThem) {
    Save(1, 0);
    Open();
    Tap("NextBiome");
    EXPECT_EQ(chooser->ChosenBiomeIndex(), 2);
    EXPECT_TRUE(chooser->BiomeViews()[2]->IsShown());
    EXPECT_FALSE(chooser->BiomeViews()[1]->IsShown());
    EXPECT_FALSE(ButtonAt("Start").IsInteractable());
    EXPECT_FALSE(Shown(Find("Endless")));
    EXPECT_FALSE(Shown(Find("NextBiome")));
    Tap("Start");  // a locked biome cannot be started
    // A load started by mistake would need frames to take effect, so the scene name is read only
    // after two more.
    Frames(2);
    EXPECT_EQ(runtime->ActiveSceneName(), Game::SceneNames::MAIN_MENU);

    Tap("PreviousBiome");
    EXPECT_EQ(chooser->ChosenBiomeIndex(), 1);
    EXPECT_TRUE(ButtonAt("Start").IsInteractable());
    EXPECT_TRUE(Shown(Find("Endless")));
    EXPECT_TRUE(Shown(Find("NextBiome")));
    Tap("PreviousBiome");
    EXPECT_EQ(chooser->ChosenBiomeIndex(), 0);
    EXPECT_FALSE(Shown(Find("PreviousBiome")));
    EXPECT_TRUE(ButtonAt("Start").IsInteractable()) << "a passed biome is unlocked";
}

TEST_F(MenuFixture, LeftAndRightBrowseLikeTheArrows) {
    Save(1, 0);
    Open();
    Key(Engine::Key::Right);
    EXPECT_EQ(chooser->ChosenBiomeIndex(), 2);
    Key(Engine::Key::Right);  // the next button is gone: nothing to browse to
    EXPECT_EQ(chooser->ChosenBiomeIndex(), 2);
    Key(Engine::Key::Left);
    // Two presses lead from card 2 over card 1 to card 0, so the key must work on the locked card
    // as well as on the current one.
    Key(Engine::Key::Left);
    EXPECT_EQ(chooser->ChosenBiomeIndex(), 0);
}

TEST_F(MenuFixture, BothStartsLoadTheRunAtSixtyFramesAndWriteTheEndlessFlag) {
    struct Case {
        const char* name;
        const char* button;
        int browse;  // cards browsed first (negative: back)
        bool endless;
    };
    const Case cases[] = {
        {"normal", "Start", 0, false},
        {"endless", "Endless", 0, true},
        {"normal from a passed biome's card", "Start", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save(1, 2);
        // The flag and the frame rate start at values the test does not expect, the opposite flag
        // and 30. They can match afterwards only if they were really written, so a leftover from
        // the previous case cannot pass.
        Project().Resolve<Game::IGameSettings>().SetIsEndlessMode(!c.endless);
        Engine::Time::SetTargetFrameRate(30);
        Open();
        // Only negative values browse: -1 gives one tap on the back arrow, 0 gives none.
        for (int i = 0; i < -c.browse; ++i) Tap("PreviousBiome");
        Tap(c.button);
        Frames(1);
        EXPECT_EQ(runtime->ActiveSceneName(), Game::SceneNames::GAMEPLAY);
        EXPECT_EQ(Project().Resolve<Game::IGameSettings>().IsEndlessMode(), c.endless);
        EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
        // Browsing is only a view: the run plays the stored position.
        EXPECT_EQ(store.GetInt("currentBiome", -1), 1);
        EXPECT_EQ(store.GetInt("currentBiomeLevel", -1), 2);
    }
}

TEST_F(MenuFixture, EnterPressesTheFocusedButtonAndTheWindowTakesTheFocusWhileOpen) {
    Save(0, 0, 500);
    Open();
    // Opening and closing the window does not change the scene, so this one pointer serves for
    // both readings of the counter.
    auto* gold = Find("TopBar/Gold/Amount")->GetComponent<Engine::UI::Text>();
    EXPECT_EQ(gold->GetText(), "500");
    Key(Engine::Key::Down);
    Key(Engine::Key::Down);  // start, endless, upgrades
    Key(Engine::Key::Return);
    ASSERT_TRUE(window->IsOpen());
    Key(Engine::Key::Space);  // the first upgrade card has the focus
    EXPECT_EQ(store.GetInt("MetaStatisticAttack_UpgradeLevel", 0), 1);
    // The first attack upgrade costs 40 here: 500 - 40 = 460. A change to that price in the game
    // data has to be followed in this test.
    EXPECT_EQ(store.GetInt("CurrencyAmount", 0), 460);
    EXPECT_EQ(gold->GetText(), "460") << "the menu's counter follows the purchase";
    Key(Engine::Key::Escape);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(runtime->QuitRequested()) << "Escape closes the window first";
    Key(Engine::Key::Return);  // back on the menu: the start button
    Frames(1);
    EXPECT_EQ(runtime->ActiveSceneName(), Game::SceneNames::GAMEPLAY);
}

TEST_F(MenuFixture, EscapeQuitsFromTheMenuItself) {
    Open();
    // With the scene's own flag off, the quit request below has to come from the menu's handling
    // of the key.
    EXPECT_FALSE(runtime->ActiveScene().QuitsOnEscape()) << "the menu handles the key itself";
    Key(Engine::Key::Escape);
    EXPECT_TRUE(runtime->QuitRequested());
}

// Leaving a frozen run through its pause panel enters the menu with the time scale still 0.
TEST_F(MenuFixture, EverythingMovesAndAnswersAtTimeScaleZero) {
    Save(1, 0, 500);
    // The scale is set before Open() so that the menu also loads while frozen. Frames() keeps
    // stepping by a sixtieth of a second, so 30 frames are half a second of real time for the
    // animations.
    Engine::Time::SetTimeScale(0.0f);
    Open();
    Engine::SceneObject& glow = *chooser->BiomeViews()[1]->Parts().glow;
    const float angleBefore = glow.GetTransform().LocalEulerAngles().z;
    Frames(30);
    EXPECT_NE(glow.GetTransform().LocalEulerAngles().z, angleBefore) << "the glow spins on real time";

    // Hover feedback under the mouse.
    Engine::SceneObject& start = *Find("Start");
    input->InjectPointerMove(Engine::Input::MOUSE_POINTER_ID, CenterOf(start));
    Frames(20);
    EXPECT_GT(start.GetTransform().LocalScale().x, 1.01f);
    // This point lies in a corner of the screen, away from the button, so the hover ends and the
    // scale must return to 1.
    input->InjectPointerMove(Engine::Input::MOUSE_POINTER_ID, {5.0f, 5.0f});
    Frames(20);
    EXPECT_NEAR(start.GetTransform().LocalScale().x, 1.0f, 0.01f);

    // The window pops in and its cards buy.
    Tap("Upgrades");
    ASSERT_TRUE(window->IsOpen());
    Engine::SceneObject& panel = *Find("UpgradeWindow/Panel");
    // Read straight after the tap, while the pop-in is still running; any extra frames before this
    // line could let it settle and break the check below.
    const float early = panel.GetTransform().LocalScale().x;
    EXPECT_LT(early, 1.0f) << "the pop-in has started below full size";
    Frames(30);
    EXPECT_NEAR(panel.GetTransform().LocalScale().x, 1.0f, 1e-3f) << "and settled";
    Tap("UpgradeWindow/Panel/Upgrade/Buy");
    EXPECT_EQ(store.GetInt("MetaStatisticAttack_UpgradeLevel", 0), 1);
    Tap("UpgradeWindow/Panel/Close");
    EXPECT_FALSE(window->IsOpen());

    Tap("NextBiome");
    EXPECT_EQ(chooser->ChosenBiomeIndex(), 2);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "the menu leaves the time scale to the run";
}

TEST_F(MenuFixture, TheUpgradeWindowCoversTheMenuWhileOpen) {
    Save(1, 0);
    Open();
    EXPECT_FALSE(window->IsOpen());
    Tap("NextBiome");  // hidden, the window lets taps through
    EXPECT_EQ(chooser->ChosenBiomeIndex(), 2);
    Tap("Upgrades");
    ASSERT_TRUE(window->IsOpen());
    // The back arrow is available on card 2, so a tap that got through the window would move the
    // chooser to 1. Staying at 2 shows that the tap was stopped.
    Tap("PreviousBiome");  // under the window's backdrop
    EXPECT_EQ(chooser->ChosenBiomeIndex(), 2);
}

// The upgrade window reaches up to where the title stands: the title steps aside while it is open.
TEST_F(MenuFixture, TheOpenUpgradeWindowHidesTheTitleAndClosingBringsItBack) {
    struct Case {
        const char* name;
        bool byEscape;
    };
    for (const Case c : {Case{"the close button", false}, Case{"Escape", true}}) {
        SCOPED_TRACE(c.name);
        // Each case loads the menu anew, which also refreshes the window pointer used below.
        Open();
        EXPECT_TRUE(Shown(Find("Title")));
        Tap("Upgrades");
        ASSERT_TRUE(window->IsOpen());
        EXPECT_FALSE(Shown(Find("Title")));
        if (c.byEscape)
            Key(Engine::Key::Escape);
        else
            Tap("UpgradeWindow/Panel/Close");
        EXPECT_FALSE(window->IsOpen());
        EXPECT_TRUE(Shown(Find("Title")));
    }
}

TEST_F(MenuFixture, ALockedCardsHiddenEndlessButtonLeavesNoGapInTheColumn) {
    Save(1, 0);
    Open();
    // Both places are measured while the column is complete; after the reflow they are compared
    // exactly, without a tolerance.
    const Engine::Vector2 endlessPlace = CenterOf(*Find("Endless"));
    const Engine::Vector2 upgradesPlace = CenterOf(*Find("Upgrades"));
    Tap("NextBiome");  // locked: no endless start
    ASSERT_FALSE(Shown(Find("Endless")));
    EXPECT_EQ(CenterOf(*Find("Upgrades")), endlessPlace) << "the button below moves up into the free place";
    // Tap() works out the button's centre anew on each call, so this press lands on the place it
    // has moved to.
    Tap("Upgrades");
    EXPECT_TRUE(window->IsOpen()) << "and answers there";
    // The window has to close first, or its backdrop would take the tap on the back arrow.
    Key(Engine::Key::Escape);

    Tap("PreviousBiome");
    ASSERT_TRUE(Shown(Find("Endless")));
    EXPECT_EQ(CenterOf(*Find("Endless")), endlessPlace);
    EXPECT_EQ(CenterOf(*Find("Upgrades")), upgradesPlace);
}

// The rays turn, so the glow covers the circle its square's corners go round.
TEST_F(MenuFixture, TheIconsGlowStaysClearOfTheBiomeName) {
    Save(1, 0);
    Open();
    const auto& parts = chooser->BiomeViews()[1]->Parts();
    const auto corners = parts.glow->GetComponent<Engine::UI::UIRect>()->WorldCorners();
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre at whatever angle
    // the glow has reached.
    const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const float radius = glm::length(corners[2] - corners[0]) / (2.0f * std::sqrt(2.0f));
    const auto [nameLow, nameHigh] = VerticalSpan(parts.biomeName->Object());
    // Screen y grows upwards here, so the larger value is the higher one. The distance check below
    // makes sense only with the icon above the name.
    ASSERT_GT(centre.y, nameHigh) << "the icon stands above the name";
    EXPECT_GE(centre.y - radius, nameHigh) << "the glow's lowest reach is " << centre.y - radius
                                           << ", the name's line starts at " << nameHigh;
}

}  // namespace
