/*
 * Builds the upgrade window with the shared builder, in its menu or gameplay kind, and checks its
 * cards, purchases, opening, closing and icons. Build() writes gold and level to an in-memory
 * store, makes an account from it, then connects cards, gold counters and, for the gameplay kind,
 * the game flow to that account's world. Tests then step frames by hand, open the window directly
 * or by a flow event, and send taps through the input system. A test that builds several windows
 * destroys each one and runs a frame before the next Build(), because that call replaces the
 * account the old cards were given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Tweening/TweenManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/UISystem.h"
#include "Game/Backend/Gameplay/Configs/Scene/MenuSettings.h"
#include "Game/Frontend/Meta/MetaStatistics/GameplayStatsWindow.h"
#include "Game/Frontend/Meta/MetaStatistics/GoldCurrencyCounter.h"
#include "Game/Frontend/Meta/MetaStatistics/MetaStatisticWidget.h"
#include "Game/Frontend/Meta/MetaStatistics/UpgradeWindowBuilder.h"
#include "Game/Frontend/Meta/Widgets/ShapeIcon.h"
#include "Game/Support/FakeGameFlow.h"
#include "Game/Support/FakeInitializer.h"
#include "Game/Support/FakeSaveStore.h"
#include "Game/Support/TestAccount.h"

namespace {

using Game::EMetaStatisticType;
using Game::MetaStatistic;
using Game::MetaStatisticWidget;
using Kind = Game::UpgradeWindowBuilder::Kind;

constexpr float FRAME = 1.0f / 60.0f;

// Attack: +5 a level, 120 for the first level and 10 more for each one owned, three levels at most.
Game::UpgradeMetaStatisticsConfig Config() {
    // With two Attack levels owned the next costs 120 + 2 * 10 = 140, which the card test relies
    // on; the 200 of MaxHealth is what the buy test weighs against its gold.
    return Game::UpgradeMetaStatisticsConfig({
        MetaStatistic(EMetaStatisticType::Attack, 0, 5, 120, 10.0f, 3),
        MetaStatistic(EMetaStatisticType::MaxHealth, 100, 10, 200, 50.0f),
        MetaStatistic(EMetaStatisticType::GoldPercentageIncome, 0, 5, 300, 100.0f),
    });
}

// The window built by the shared builder under a bare canvas, as another scene would place it, its
// cards wired by hand to an account over an in-memory store (the gold and levels written first).
class UpgradeWindowFixture : public ::testing::Test {
protected:
    UpgradeWindowFixture() {
        Engine::Log::SetConsoleEnabled(false);
        // Engine time is reached through static calls, so each test starts it afresh before its
        // own runtime exists.
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>();
        input = &runtime->AddSystem<Engine::Input>();
        runtime->AddSystem<Engine::TweenManager>();
        ui = &Engine::UI::UISystem::Install(*runtime);
        ui->SetScreenSize({1080.0f, 1920.0f});
        // Whole bytes over 255, so the colour turns back into exactly the #12ABEF expected in the
        // bonus text.
        settings.palette.bonus = {0x12 / 255.0f, 0xAB / 255.0f, 0xEF / 255.0f, 1.0f};
        // Only this icon is known; the second card's "icon_missing" has no entry, which the
        // placeholder test needs.
        settings.icons["icon_attack"] = {Game::IconShape{}};
    }
    ~UpgradeWindowFixture() override {
        // Members die in reverse order of declaration, which would take the account, flow and
        // settings before the runtime declared ahead of them. Resetting here removes the scene
        // while everything its widgets were given still exists, and while the console is still
        // quiet.
        runtime.reset();
        Engine::Log::SetConsoleEnabled(true);
    }

    // Leaves the window built but not opened. The store is filled before the account is made from
    // it, so gold and level are in place when the cards receive the account. Assigning `account`
    // also frees the previous one, so no earlier window may still be using it.
    void Build(Kind kind, int gold, int attackLevel = 0) {
        store.values["CurrencyAmount"] = gold;
        store.values["MetaStatisticAttack_UpgradeLevel"] = attackLevel;
        account = std::make_unique<GameTest::TestAccount>(store, Config());
        // Held until the function returns, so the building and every Construct call below fall
        // within the same batch.
        Engine::Runtime::CreationBatch batch(*runtime);
        Engine::SceneObject& canvas = runtime->CreateObject("Canvas");
        canvas.AddComponent<Engine::UI::Canvas>();
        view = &Game::UpgradeWindowBuilder::Build(canvas, settings, upgrades, kind);
        for (MetaStatisticWidget* widget : view->Parts()._stats) widget->Construct(account->account, account->config);
        for (auto* counter : view->Object().GetComponentsInChildren<Game::GoldCurrencyCounter>(true))
            counter->Construct(account->account);
        // The cast gives null for the menu kind, which therefore never hears the flow's phase
        // event or the start of play.
        if (auto* gameplay = dynamic_cast<Game::GameplayStatsWindow*>(view)) gameplay->Construct(flow, initializer);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->Step(FRAME);
    }
    // Cards follow the order of `upgrades`: 0 is Attack, 1 is Max Health. The index is not checked
    // here.
    MetaStatisticWidget& Card(int i) { return *view->Parts()._stats[static_cast<std::size_t>(i)]; }
    static std::string Text(const Engine::UI::Text* text) { return text->GetText(); }
    // Aims at the midpoint of two opposite corners, so it works wherever the layout put the
    // object. Press and release each get a frame of their own, so one tap advances the game by two
    // frames.
    void Tap(const Engine::SceneObject& object) {
        const auto corners = object.GetComponent<Engine::UI::UIRect>()->WorldCorners();
        const Engine::Vector2 at = Engine::Vector2(corners[0] + corners[2]) * 0.5f;
        input->InjectPointerDown(Engine::Input::MOUSE_POINTER_ID, at);
        Frames(1);
        input->InjectPointerUp(Engine::Input::MOUSE_POINTER_ID, at);
        Frames(1);
    }
    // All three must agree: a window that is opaque but takes no input, or one that is faded but
    // still blocks rays, counts as not visible.
    bool Visible() const {
        const auto* group = view->Parts()._group;
        return group->Alpha() == 1.0f && group->Interactable() && group->BlocksRaycasts();
    }

    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Input* input = nullptr;
    Engine::UI::UISystem* ui = nullptr;
    Game::MenuSettings settings;
    // Two cards for three configured statistics: gold income has a price in Config() but no card
    // here.
    std::vector<Game::MetaStatisticDescriptor> upgrades{
        {EMetaStatisticType::Attack, "Attack", "icon_attack"},
        {EMetaStatisticType::MaxHealth, "Max Health", "icon_missing"},
    };
    GameTest::FakeSaveStore store;
    std::unique_ptr<GameTest::TestAccount> account;
    GameTest::FakeGameFlow flow;
    GameTest::FakeInitializer initializer;
    Game::UpgradeWindowView* view = nullptr;
};

TEST_F(UpgradeWindowFixture, TheCardShowsTheNextLevelItsPriceAndBonusAndWhetherTheGoldSuffices) {
    enum class Look { Affordable, Unaffordable, Maxed };
    struct Case {
        const char* name;
        int gold, level;
        std::string levelText, cost, bonus;
        bool enoughMoney;
        Look look;
    };
    // The level shown is the one to be bought, owned plus one: two owned gives "Lv.3" at 120 + 2 *
    // 10 = 140, so 139 gold is one short. The bonus stays +5 because it is the gain of a single
    // level, not the total.
    const Case cases[] = {
        {"nothing bought, no gold", 0, 0, "Lv.1", "120 <sprite=0>", "Attack <color=#12ABEF>+5", false, Look::Unaffordable},
        {"the exact price", 120, 0, "Lv.1", "120 <sprite=0>", "Attack <color=#12ABEF>+5", true, Look::Affordable},
        {"one short", 139, 2, "Lv.3", "140 <sprite=0>", "Attack <color=#12ABEF>+5", false, Look::Unaffordable},
        // Nothing is left to buy, so the price button wears the maxed look and label, whatever the gold.
        {"at the maximum", 5000, 3, "Lv. Max", "", "", true, Look::Maxed},
        {"at the maximum, no gold", 0, 3, "Lv. Max", "", "", false, Look::Maxed},
    };
    // Set before Build(), which hands the settings to the builder; the distinctive word shows that
    // the label is taken from them.
    settings.texts.maxedPrice = "FULL";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(Kind::Menu, c.gold, c.level);
        Frames(1);
        view->Open();
        const auto& parts = Card(0).Parts();
        EXPECT_EQ(Text(parts._nameText), "Attack");
        EXPECT_EQ(Text(parts._levelText), c.levelText);
        EXPECT_EQ(Text(parts._costText), c.cost);
        EXPECT_EQ(Text(parts._bonusText), c.bonus);
        // Still follows the gold alone at the maximum, true with 5000 and false with 0, so the
        // look has to be chosen by the maximum first.
        EXPECT_EQ(Card(0).HasEnoughMoney(), c.enoughMoney);
        const auto& look = c.look == Look::Maxed        ? parts._maxedSprite
                           : c.look == Look::Affordable ? parts._availabelSprite
                                                        : parts._notAvailabelSprite;
        EXPECT_EQ(parts._costBackground->GetColor(), look.background);
        EXPECT_EQ(parts._costText->GetColor(), look.text);
        // The label comes from the data and sits on the price button, so a maxed card is never a blank box.
        ASSERT_NE(parts._maxedText, nullptr);
        EXPECT_EQ(parts._maxedText->Object().ActiveInHierarchy(), c.look == Look::Maxed);
        EXPECT_EQ(Text(parts._maxedText), "FULL");
        EXPECT_EQ(parts._maxedText->Object().GetTransform().Parent(), &parts._button->Object().GetTransform());
        // The next pass replaces the account, so this window has to be gone by then; the frame
        // after the call gives the removal time to take effect.
        runtime->Destroy(view->Object());
        Frames(1);
    }
}

TEST_F(UpgradeWindowFixture, ABuyTakesTheGoldStoresTheLevelAndEveryCardFollows) {
    Build(Kind::Menu, 300);
    Frames(1);
    view->Open();
    Frames(1);
    EXPECT_EQ(Card(1).Parts()._costBackground->GetColor(), Card(1).Parts()._availabelSprite.background);  // 200 <= 300
    Tap(Card(0).Parts()._button->Object());
    // 300 - 120 = 180, which is also below the other card's price of 200.
    EXPECT_EQ(account->account.Gold().Amount(), 180);
    EXPECT_EQ(store.Durable("CurrencyAmount", 0), 180) << "flushed at once";
    EXPECT_EQ(store.Durable("MetaStatisticAttack_UpgradeLevel", 0), 1);
    // The base is 0 and one level adds 5.
    EXPECT_FLOAT_EQ(account->account.MetaStatistics().Attack(), 5.0f);
    EXPECT_EQ(Text(Card(0).Parts()._levelText), "Lv.2");
    // The card has moved on to the second level: 120 + 1 * 10.
    EXPECT_EQ(Text(Card(0).Parts()._costText), "130 <sprite=0>");
    // The other card's price no longer fits the reduced gold.
    EXPECT_EQ(Card(1).Parts()._costBackground->GetColor(), Card(1).Parts()._notAvailabelSprite.background);
    auto* counter = view->Object().GetComponentInChildren<Game::GoldCurrencyCounter>(true);
    ASSERT_NE(counter, nullptr);
    std::vector<std::string> texts;
    // Looks through every text under the counter, so the check does not depend on which of them
    // carries the amount.
    for (auto* text : counter->Object().GetComponentsInChildren<Engine::UI::Text>(true)) texts.push_back(text->GetText());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "180"), texts.end());
}

TEST_F(UpgradeWindowFixture, ATapThatCannotBuyChangesNothing) {
    struct Case {
        const char* name;
        int gold, level;
    };
    // One gold below the first price of 120, and plenty of gold with all three levels owned: each
    // case fails for one reason only.
    for (const Case c : {Case{"too little gold", 119, 0}, Case{"at the maximum", 5000, 3}}) {
        SCOPED_TRACE(c.name);
        Build(Kind::Menu, c.gold, c.level);
        Frames(1);
        view->Open();
        Frames(1);
        // Taken after opening, which may set the card up itself, so only the tap could raise the
        // count afterwards.
        const int setups = Card(0).SetupCount();
        Tap(Card(0).Parts()._button->Object());
        EXPECT_EQ(account->account.Gold().Amount(), c.gold);
        EXPECT_EQ(account->account.MetaStatistics().GetUpgradeLevel(EMetaStatisticType::Attack), c.level);
        EXPECT_EQ(Card(0).SetupCount(), setups) << "no refresh";
        runtime->Destroy(view->Object());
        Frames(1);
    }
}

TEST_F(UpgradeWindowFixture, TheMenuWindowOpensPopsInAndClosesWithItsButton) {
    Build(Kind::Menu, 0);
    Frames(1);
    EXPECT_FALSE(Visible());
    view->Open();
    EXPECT_TRUE(Visible());
    // The group is already fully visible and the trigger set before any frame has run: opening
    // does not wait for the animation.
    EXPECT_TRUE(view->Parts()._animator->IsTriggerSet("OnOpen"));
    Frames(1);
    // One frame into the pop-in the scale is still under its full size of 1.
    EXPECT_LT(view->Parts()._animator->Object().GetTransform().LocalScale().x, 1.0f);
    Tap(view->Parts()._closeButton->Object());
    EXPECT_FALSE(Visible());
}

TEST_F(UpgradeWindowFixture, TheRunsWindowOpensInTheUpgradePhaseAndClosesForGoodWhenPlayStarts) {
    Build(Kind::Gameplay, 500);
    Frames(1);
    EXPECT_FALSE(Visible());
    // Nothing calls Open() here; the window must have subscribed to this event by the end of its
    // first frame.
    flow.OnUpgradeStatisticsPhaseStarted().Invoke();
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Text(Card(0).Parts()._costText), "120 <sprite=0>") << "its cards are laid out when it opens";
    initializer.StartGameplay();
    EXPECT_FALSE(Visible());
    // The same event that opened the window before has to be without effect once play has started.
    flow.OnUpgradeStatisticsPhaseStarted().Invoke();
    EXPECT_FALSE(Visible()) << "no second opening in the same scene";
}

TEST_F(UpgradeWindowFixture, AnUnknownIconShowsAPlaceholderSaidOnce) {
    Engine::LogCapture log;
    Build(Kind::Menu, 0);
    Frames(1);
    EXPECT_FALSE(Card(0).Parts()._icon->ShowsPlaceholder());
    // One shape was registered for this icon, hence one piece. The placeholder is a single piece
    // too, so the count alone does not tell them apart and both properties are checked.
    EXPECT_EQ(Card(0).Parts()._icon->PieceCount(), 1);
    EXPECT_TRUE(Card(1).Parts()._icon->ShowsPlaceholder());
    EXPECT_EQ(Card(1).Parts()._icon->PieceCount(), 1);
    // Drops what building logged about "icon_missing", leaving only the messages of the two calls
    // below.
    log.Clear();
    // Two different cards ask for the same unknown name and a single message is expected, so what
    // has been reported must be remembered across icons, not in each one.
    Card(1).Parts()._icon->Show("icon_only_here");
    Card(0).Parts()._icon->Show("icon_only_here");
    EXPECT_EQ(log.Count("No icon \"icon_only_here\""), 1);
    EXPECT_TRUE(Card(0).Parts()._icon->ShowsPlaceholder());
}

}  // namespace
