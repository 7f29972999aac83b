/*
 * Plays the level-up screen through the real combat scene, from gaining experience to the pick.
 * Open starts a scene with chosen perks and gold, LevelUp raises the level, and taps or keys sent
 * through the input system then pick or reroll. Results are read from the card texts, the player's
 * perks, the gold and the time scale, which is 0 while the screen is open and 1 after a pick. The
 * last test prepares its own data because it needs an icon missing before the scene starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Game/Backend/Gameplay/Statuses/StatusesData.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkCardView.h"
#include "Game/Frontend/Meta/Widgets/ShapeIcon.h"
#include "LevelUpFixture.h"

namespace {

using namespace LevelUpTesting;

// Only names the suite; all the helpers come from the base fixture.
class LevelUpScreenTest : public LevelUpFixture {};

TEST_F(LevelUpScreenTest, EachOfferedPerkGetsACardWithBadgeLevelOneAndItsDescription) {
    struct Case {
        std::vector<std::string> offered;
    };
    const Case cases[] = {{{"blast_ball"}}, {{"blast_ball", "vitality"}}, {{"blast_ball", "vitality", "swift_feet"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered.size());
        // Starts a new scene for each case, so no perk or card is left over from the one before.
        Open({c.offered});
        LevelUp();
        ASSERT_TRUE(view->IsOpen());
        EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
        ASSERT_EQ(view->Cards().size(), c.offered.size());
        for (size_t i = 0; i < c.offered.size(); ++i) {
            const std::string card = std::string(CARDS) + "Card" + std::to_string(i);
            // Read from the card and not from c.offered[i], since the cards need not come in the
            // order in which the perks were listed.
            const Game::PerkDescriptor& perk = *view->Cards()[i]->Descriptor();
            EXPECT_EQ(TextOf(card + "/Name"), perk.PerkName() + " Lv. 1");
            // Descriptions count levels from zero and the name from one, so "Lv. 1" goes with
            // GetDescription(0).
            EXPECT_EQ(TextOf(card + "/Description"), perk.GetDescription(0));
            EXPECT_EQ(TextOf(card + "/Description").find('{'), std::string::npos) << "every placeholder filled";
            EXPECT_TRUE(Find(card + "/NewBadge")->ActiveInHierarchy());
            EXPECT_EQ(Find(card + "/IconBackground/Icon")->GetComponent<Game::ShapeIcon>()->Shown(), perk.Icon());
            EXPECT_FALSE(Find(card + "/IconBackground/Icon")->GetComponent<Game::ShapeIcon>()->ShowsPlaceholder());
        }
    }
}

TEST_F(LevelUpScreenTest, WithNoPerkLeftTheScreenStaysClosedAndTimeRuns) {
    Open({{"blast_ball"}});
    // The only perk on offer is now at its limit and all the others belong to a later biome, so
    // the roll has nothing left to draw.
    Own("blast_ball", Game::PerksData::MAX_PERK_UPGRADE_LEVEL);  // capped
    LevelUp();
    EXPECT_FALSE(view->IsOpen());
    EXPECT_TRUE(view->Cards().empty());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(LevelUpScreenTest, AnOwnedPerkShowsTheLevelThePickGivesWithoutTheBadge) {
    Open({{"vitality"}});
    Own("vitality", 3);  // level 2
    LevelUp();
    ASSERT_EQ(view->Cards().size(), 1u);
    const std::string card = std::string(CARDS) + "Card0";
    // Three picks are level 2 counted from zero. The next pick gives level 3, which the name shows
    // as 4 and which GetDescription takes as 3.
    EXPECT_EQ(TextOf(card + "/Name"), "Vitality Lv. 4");
    EXPECT_EQ(TextOf(card + "/Description"), Perk("vitality").GetDescription(3));
    EXPECT_FALSE(Find(card + "/NewBadge")->ActiveSelf());
}

TEST_F(LevelUpScreenTest, ATapTakesThePerkClosesTheScreenAndRestartsTime) {
    Open({{"blast_ball", "vitality", "swift_feet"}});
    LevelUp();
    // Noted before the tap, because the pick clears the cards and the perk on the second card is
    // not known in advance.
    const std::string taken = CardPerks()[1];
    Tap(std::string(CARDS) + "Card1");
    EXPECT_FALSE(view->IsOpen());
    EXPECT_TRUE(view->Cards().empty());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Player().PerksData().Contains(Perk(taken)));
    for (const std::string other : {"blast_ball", "vitality", "swift_feet"}) {
        if (other == taken) continue;
        EXPECT_FALSE(Player().PerksData().Contains(Perk(other))) << other;
    }
}

TEST_F(LevelUpScreenTest, NumberKeysPickTheCardsInOrder) {
    for (int key = 0; key < 3; ++key) {
        SCOPED_TRACE(key);
        Open({{"blast_ball", "vitality", "swift_feet"}});
        LevelUp();
        const std::string wanted = CardPerks()[static_cast<size_t>(key)];
        // Relies on the digit keys having consecutive values: with key at 2 this is Digit1 + 2,
        // which picks the third card.
        Key(static_cast<Engine::Key>(static_cast<int>(Engine::Key::Digit1) + key));
        EXPECT_FALSE(view->IsOpen());
        EXPECT_TRUE(Player().PerksData().Contains(Perk(wanted))) << wanted;
        // Balls and statistics added together give 1, so the key took one perk and no second one
        // came along.
        EXPECT_EQ(Player().PerksData().GetPerksBy(Game::EPerkType::Ball).size() +
                      Player().PerksData().GetPerksBy(Game::EPerkType::Passive).size(),
                  1u);
    }
}

TEST_F(LevelUpScreenTest, ADoubleLevelUpAddsCardsAndOnePickClosesThemAll) {
    Open({{"blast_ball", "vitality", "swift_feet"}});
    LevelUp(2);
    // Two levels with three cards each.
    EXPECT_EQ(view->Cards().size(), 6u);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    // Index 4 exists only because of the second level-up, so this also shows that the added cards
    // can be tapped.
    Tap(std::string(CARDS) + "Card4");
    EXPECT_FALSE(view->IsOpen());
    // The remaining cards go too: the second level does not get a pick of its own.
    EXPECT_TRUE(view->Cards().empty());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(LevelUpScreenTest, RerollPricesGrowAsTheRunUsesThem) {
    const int expected[] = {5, 16, 28, 40, 52, 65, 79, 94, 110, 127, 147};
    // The argument is the number of rerolls already used in the run, so RollCost(0) = 5 is the
    // first price and RollCost(1) = 16 the second.
    for (int n = 0; n < static_cast<int>(std::size(expected)); ++n) EXPECT_EQ(Game::LevelUpView::RollCost(n), expected[n]) << n;
}

TEST_F(LevelUpScreenTest, ARerollPaysDrawsNewCardsAndShowsTheNextPriceOrTheNoMoneyLook) {
    struct Case {
        int gold;
        bool secondAffordable;
    };
    // After the first reroll (5) the second costs 16.
    const Case cases[] = {{20, false}, {21, true}, {25, true}};
    // 20 gold leaves 15, one short of the second price; 21 leaves exactly 16, which has to count
    // as enough; 25 leaves 20.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        Open({{"blast_ball", "vitality", "swift_feet"}, c.gold});
        const int before = Gold();
        LevelUp();
        // Being active in the hierarchy also requires active parents, so this proves that the
        // button is really on screen, while the next line looks only at the object's own switch.
        EXPECT_TRUE(Find(REROLL)->ActiveInHierarchy());
        EXPECT_FALSE(Find(NO_MONEY)->ActiveSelf());
        EXPECT_EQ(TextOf(std::string(REROLL) + "/Price"), "5");
        Tap(REROLL);
        EXPECT_EQ(Gold(), before - 5);
        EXPECT_EQ(Player().UsedRerolls(), 1);
        EXPECT_TRUE(view->IsOpen());
        EXPECT_EQ(view->Cards().size(), 3u);
        // Both looks must carry the new price, whichever of them is showing.
        EXPECT_EQ(TextOf(std::string(REROLL) + "/Price"), "16");
        EXPECT_EQ(TextOf(std::string(NO_MONEY) + "/Price"), "16");
        // Exactly one of the two looks is on, decided by whether the gold left covers the next
        // price.
        EXPECT_EQ(Find(REROLL)->ActiveSelf(), c.secondAffordable);
        EXPECT_EQ(Find(NO_MONEY)->ActiveSelf(), !c.secondAffordable);
    }
}

TEST_F(LevelUpScreenTest, WithoutGoldOnlyTheNoMoneyLookShowsAndATapThereDoesNothing) {
    Open({{"blast_ball", "vitality", "swift_feet"}});
    LevelUp();
    EXPECT_FALSE(Find(REROLL)->ActiveSelf());
    EXPECT_TRUE(Find(NO_MONEY)->ActiveInHierarchy());
    const auto cards = CardPerks();
    Tap(NO_MONEY);
    EXPECT_EQ(Player().UsedRerolls(), 0);
    // The same perks in the same order: the tap has not drawn a new set.
    EXPECT_EQ(CardPerks(), cards);
}

TEST_F(LevelUpScreenTest, APickShieldsThePlayerOnlyWhenNoShieldIsUp) {
    struct Case {
        const char* name;
        float shieldBefore;  // 0 for none
        float shieldAfter;
    };
    // The pick grants 1.5 s to an unshielded player; a shield of 4 s is neither shortened nor
    // extended.
    const Case cases[] = {{"no shield: the short one", 0.0f, 1.5f}, {"a longer shield up: kept", 4.0f, 4.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open({{"vitality"}});
        // Fetched after Open, since each case starts a new scene with its own player data.
        Game::StatusesData& statuses = Player().StatusesData();
        if (c.shieldBefore > 0.0f) statuses.Add(Game::EStatusType::Shield, c.shieldBefore, 0.0f);
        LevelUp();
        Key(Engine::Key::Digit1);
        ASSERT_TRUE(statuses.HasShieldStatus());
        const Game::Status* shield = nullptr;
        // Keeps the last shield found, so a second one placed after the first would be the one
        // measured and would fail the longer case.
        for (const auto& status : statuses.Statuses())
            if (status->StatusType() == Game::EStatusType::Shield) shield = status.get();
        ASSERT_NE(shield, nullptr);
        // Two frames of play have passed since the pick.
        EXPECT_NEAR(shield->DurationRemaining(), c.shieldAfter, 0.05f);
    }
}

TEST_F(LevelUpScreenTest, APerkIconMissingFromTheDataShowsAPlaceholderSaidOnce) {
    // Open is not used here: it makes a data copy of its own and starts the scene at once, leaving
    // no moment to remove the icon.
    copy = std::make_unique<DataCopy>("levelup-missing-icon");
    // In place before the scene starts, so a message logged while loading is counted as well.
    Engine::LogCapture log;
    copy->Edit("levelup.json", [](nlohmann::json& f) { f["icons"].erase("perk_vitality"); });
    // One point per level again, so the 2 points added below are two level-ups.
    copy->Edit("experience.json", [](nlohmann::json& f) {
        for (auto& amount : f["experiences"]) amount = 1;
    });
    CombatOptions options;
    options.dataDir = copy->Dir();
    ASSERT_TRUE(Start(options));
    Frames(3);
    view = runtime->FindFirst<Game::LevelUpView>();
    Player().ExperienceData().AddExperience(2);
    Frames(1);
    // Two level-ups: vitality (offered from the first level) is drawn on two cards.
    int placeholders = 0;
    for (const Game::PerkCardView* card : view->Cards()) {
        const bool vitality = card->Descriptor()->Id() == "vitality";
        // Compared for equality, so it checks both ways: vitality must show the placeholder and
        // any other perk must not.
        EXPECT_EQ(card->Parts()._perkIcon->ShowsPlaceholder(), vitality) << card->Descriptor()->Id();
        if (vitality) ++placeholders;
    }
    EXPECT_EQ(placeholders, 2);
    // Two cards lack the icon but the message comes once.
    EXPECT_EQ(log.Count("No icon \"perk_vitality\" in levelup.json"), 1);
}

}  // namespace
