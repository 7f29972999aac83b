/*
 * Tests automatic perk picking at two levels. The first test feeds offers straight into Decide,
 * which needs no scene, and compares the chosen card and the reroll flag. The other two open the
 * combat scene with autoplay on, raise the player's level and step frames, so that the choice has
 * to reach the level-up screen by itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game/Frontend/Autoplay/AutoplayPerkChooser.h"
#include "LevelUpFixture.h"

namespace {

using namespace LevelUpTesting;
using Chooser = Game::AutoplayPerkChooser;
using Game::EPerkType;

TEST(AutoplayPerkChooserRuleTest, NewBallsThenUpgradesThenStatisticsAndARerollForStatisticsOnly) {
    // The second value says whether the player already owns the perk.
    const Chooser::Offer newBall{EPerkType::Ball, false};
    const Chooser::Offer ownedBall{EPerkType::Ball, true};
    const Chooser::Offer ownedStat{EPerkType::Passive, true};
    const Chooser::Offer newStat{EPerkType::Passive, false};
    struct Case {
        const char* name;
        std::vector<Chooser::Offer> offers;
        bool canReroll;
        // Index into the offers, or -1 when no card is taken, as with a reroll or an empty offer.
        int card;
        bool reroll;
    };
    // Owned balls and owned statistics rank the same: in the fourth row they stand at 1 and 2, and
    // the lower index wins.
    const Case cases[] = {
        {"a new ball beats an upgrade", {ownedStat, newBall, ownedBall}, true, 1, false},
        {"an owned ball is an upgrade", {newStat, ownedBall}, true, 1, false},
        {"an owned statistic is an upgrade", {newStat, newStat, ownedStat}, true, 2, false},
        {"the first of the best kind", {newStat, ownedBall, ownedStat}, false, 1, false},
        {"statistics only, gold: reroll", {newStat, newStat, newStat}, true, -1, true},
        {"statistics only, no gold: the first", {newStat, newStat}, false, 0, false},
        {"nothing on offer", {}, false, -1, false},
    };
    for (const Case& c : cases) {
        const Chooser::Decision d = Chooser::Decide(c.offers, c.canReroll);
        EXPECT_EQ(d.card, c.card) << c.name;
        EXPECT_EQ(d.reroll, c.reroll) << c.name;
    }
}

// Adds nothing; it only gives these tests a suite name of their own.
class AutoplayPerkChooserTest : public LevelUpFixture {};

TEST_F(AutoplayPerkChooserTest, TheAutoplayTapsTheNewBallCard) {
    Open({{"vitality", "swift_feet", "blast_ball"}, 0, true});
    LevelUp();
    ASSERT_TRUE(view->IsOpen());
    Frames(3);
    EXPECT_FALSE(view->IsOpen());
    EXPECT_TRUE(Player().PerksData().Contains(Perk("blast_ball")));
    EXPECT_EQ(Player().PerksData().GetPerksBy(EPerkType::Passive).size(), 0u);
}

TEST_F(AutoplayPerkChooserTest, TheAutoplayRerollsAPoorOfferWhenTheGoldPays) {
    // The 5 gold is exactly the price of the first reroll.
    Open({{"vitality", "swift_feet", "quick_trigger"}, 5, true});
    LevelUp();
    // Enough frames for two actions in turn: the reroll, then the pick from the new cards, which
    // can again only be statistics.
    Frames(8);
    EXPECT_EQ(Player().UsedRerolls(), 1) << "three new statistics and 5 gold: one reroll";
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(view->IsOpen()) << "then, out of gold, it takes the first card";
    EXPECT_EQ(Player().PerksData().GetPerksBy(EPerkType::Passive).size(), 1u);
}

}  // namespace
