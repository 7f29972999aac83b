/*
 * Exercises the record of perks owned in a run. Applying a perk adds an entry at level 0 or raises
 * the one already there, and a separate query says whether another pick is allowed, given the top
 * level and the cap on each category. Entries are also listed by category, and lookups go by id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/Backend/Gameplay/Perks/PerksData.h"
#include "Game/Support/PlayerBuilders.h"

namespace {

using Game::EPerkType;
using Game::PerksData;
using GameTest::MakePerk;

TEST(PerksDataTest, FirstApplyAddsAtLevelZeroSecondRaisesTheSameEntry) {
    PerksData perks;
    auto perk = MakePerk("speed");

    Game::PerkData& first = perks.ApplyPerk(*perk);
    EXPECT_EQ(first.Level(), 0);
    Game::PerkData& second = perks.ApplyPerk(*perk);
    // The same address means the entry was raised in place and no second one was added.
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(second.Level(), 1);
}

TEST(PerksDataTest, FivePicksReachTheTopLevelAndNoMore) {
    PerksData perks;
    auto perk = MakePerk("speed");
    // These four picks reach levels 0 to 3, and the query has to allow each before it is applied.
    // The fifth, below the loop, reaches 4, after which it refuses.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(perks.CanAddPerk(*perk)) << "pick " << i;
        perks.ApplyPerk(*perk);
        EXPECT_FALSE(perks.FindPerkDataBy(*perk)->ReachedMaxLevel());
    }
    ASSERT_TRUE(perks.CanAddPerk(*perk));
    perks.ApplyPerk(*perk);

    EXPECT_EQ(perks.FindPerkDataBy(*perk)->Level(), 4);
    EXPECT_TRUE(perks.FindPerkDataBy(*perk)->ReachedMaxLevel());
    EXPECT_FALSE(perks.CanAddPerk(*perk));
}

TEST(PerksDataTest, CategoryCapRefusesAFifthPerkButKeepsUpgradingOwnedOnes) {
    PerksData perks;
    std::vector<std::unique_ptr<Game::PerkDescriptor>> balls;
    for (int i = 0; i < 5; ++i) balls.push_back(MakePerk("ball" + std::to_string(i), EPerkType::Ball));
    for (int i = 0; i < 4; ++i) perks.ApplyPerk(*balls[static_cast<size_t>(i)]);

    // Four owned balls fill the category, so a new one is refused, while the owned ones at level 0
    // can still rise.
    EXPECT_FALSE(perks.CanAddPerk(*balls[4]));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(perks.CanAddPerk(*balls[static_cast<size_t>(i)]));

    // Passive perks are counted on their own.
    auto passive = MakePerk("health", EPerkType::Passive);
    EXPECT_TRUE(perks.CanAddPerk(*passive));
}

TEST(PerksDataTest, CategoriesListPerksInFirstPickOrder) {
    PerksData perks;
    auto a = MakePerk("a", EPerkType::Ball);
    auto b = MakePerk("b", EPerkType::Ball);
    auto p = MakePerk("p", EPerkType::Passive);
    perks.ApplyPerk(*b);
    perks.ApplyPerk(*p);
    perks.ApplyPerk(*a);
    // Picking b again raises its level but does not move it, so the balls stay in the order b, a.
    perks.ApplyPerk(*b);

    const auto& ballPerks = perks.GetPerksBy(EPerkType::Ball);
    ASSERT_EQ(ballPerks.size(), 2u);
    EXPECT_EQ(ballPerks[0]->PerkDescriptor().Id(), "b");
    EXPECT_EQ(ballPerks[1]->PerkDescriptor().Id(), "a");
    ASSERT_EQ(perks.GetPerksBy(EPerkType::Passive).size(), 1u);
    EXPECT_EQ(perks.GetPerksBy(EPerkType::Passive)[0]->PerkDescriptor().Id(), "p");
}

TEST(PerksDataTest, OwnershipIsByIdEvenAcrossDescriptorCopies) {
    PerksData perks;
    auto original = MakePerk("same");
    auto copy = MakePerk("same");
    perks.ApplyPerk(*original);

    EXPECT_TRUE(perks.Contains(*copy));
    EXPECT_EQ(perks.FindPerkDataBy(*copy)->Level(), 0);
    // A copy with the same id raises the owned entry instead of failing to find "its" asset.
    EXPECT_EQ(perks.ApplyPerk(*copy).Level(), 1);
    // Unlike ApplyPerk, UpgradePerk gives null for the copy, even though the entry is at level 1
    // and below the top.
    EXPECT_EQ(perks.UpgradePerk(*copy), nullptr);
    EXPECT_EQ(perks.GetPerksBy(Game::EPerkType::Passive).size(), 1u);
}

TEST(PerksDataTest, NotOwnedPerkIsNotFound) {
    PerksData perks;
    auto perk = MakePerk("x");
    EXPECT_FALSE(perks.Contains(*perk));
    // A perk that is not owned comes back as null, so callers need a check before reading its
    // level.
    EXPECT_EQ(perks.FindPerkDataBy(*perk), nullptr);
}

}  // namespace
