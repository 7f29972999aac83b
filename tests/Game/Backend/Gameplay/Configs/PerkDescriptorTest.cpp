/*
 * Tests how perks present their values and when they become obtainable. Descriptions are templates
 * whose {name} placeholders are filled from per-level parameter lists. Unlocking compares a biome
 * and level position with a requirement, and the database applies that comparison across its perks
 * to list those already available and those unlocked at exactly that position.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/Backend/Gameplay/Configs/Perks/PerkDatabase.h"
#include "Game/Support/PlayerBuilders.h"

namespace {

using Game::PerkParameters;
using Game::UnlockRequirementsData;
using GameTest::MakePerk;

// Builds a perk with just an id, a description and parameters, leaving the other fields at their
// defaults. Both the fields and the parameter list are moved, so neither may be reused after the
// call.
std::unique_ptr<Game::PerkDescriptor> PerkWithDescription(const std::string& text, std::vector<PerkParameters> parameters) {
    Game::PerkDescriptor::Fields fields;
    fields.id = "p";
    fields.description = text;
    fields.perkParameters = std::move(parameters);
    return std::make_unique<Game::PerkDescriptor>(std::move(fields));
}

TEST(PerkDescriptorTest, DescriptionShowsTheLevelsValueInShortestForm) {
    // The list holds one value per level and GetDescription takes the zero-based index, so level 1
    // picks 12.5. Whole numbers lose their decimals, and 1e7 switches to exponent form.
    auto perk = PerkWithDescription("Deals {Value} damage", {PerkParameters("Value", {10, 12.5f, 0.1f, 1e7f, -3})});
    EXPECT_EQ(perk->GetDescription(0), "Deals 10 damage");
    EXPECT_EQ(perk->GetDescription(1), "Deals 12.5 damage");
    EXPECT_EQ(perk->GetDescription(2), "Deals 0.1 damage");
    EXPECT_EQ(perk->GetDescription(3), "Deals 1e+07 damage");
    EXPECT_EQ(perk->GetDescription(4), "Deals -3 damage");
}

TEST(PerkDescriptorTest, DescriptionReplacesEveryOccurrenceAndLeavesUnknownPlaceholders) {
    auto perk = PerkWithDescription("{aoeDamage} now, {aoeDamage} again, {value} and {Cooldown}s",
                                    {PerkParameters("aoeDamage", {1.5f, 2, 3, 4, 5}), PerkParameters("Cooldown", {8, 7, 6, 5, 4})});
    // Names are case-sensitive: {value} matches nothing.
    EXPECT_EQ(perk->GetDescription(0), "1.5 now, 1.5 again, {value} and 8s");
    EXPECT_EQ(perk->GetDescription(4), "5 now, 5 again, {value} and 4s");
}

// A position together with the expected answers to two questions: is the requirement reached, and
// is this the very position that unlocks it.
struct PositionCase {
    int biome;
    int level;
    bool meets;
    bool unlocks;
};

class UnlockRequirementsTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(UnlockRequirementsTest, RequirementAtBiomeZeroLevelThree) {
    const UnlockRequirementsData requirement(0, 3);
    const PositionCase& c = GetParam();
    EXPECT_EQ(requirement.MeetsRequirements(c.biome, c.level), c.meets);
    EXPECT_EQ(requirement.CanUnlock(c.biome, c.level), c.unlocks);
}

// Against a requirement of biome 0, level 3: (0, 7) is past it, so it meets but does not unlock.
// (1, 0) also meets despite its lower level, because a later biome outranks the level.
INSTANTIATE_TEST_SUITE_P(Positions, UnlockRequirementsTest,
                         ::testing::Values(PositionCase{0, 2, false, false}, PositionCase{0, 3, true, true},
                                           PositionCase{0, 7, true, false}, PositionCase{1, 0, true, false}));

TEST(PerkDatabaseTest, AvailableAndUnlockedPerksFollowTheirPositions) {
    Game::PerkDatabase database;
    database.Add(MakePerk("A", Game::EPerkType::Passive, {}, nullptr, UnlockRequirementsData(0, 0)));
    database.Add(MakePerk("B", Game::EPerkType::Passive, {}, nullptr, UnlockRequirementsData(0, 3)));
    database.Add(MakePerk("C", Game::EPerkType::Passive, {}, nullptr, UnlockRequirementsData(1, 0)));

    // Joins the ids in result order, so a single string comparison checks both which perks were
    // returned and their sequence.
    auto ids = [](const std::vector<const Game::PerkDescriptor*>& perks) {
        std::string out;
        for (const auto* perk : perks) out += perk->Id();
        return out;
    };
    EXPECT_EQ(ids(database.FindAvailablePerks(0, 2)), "A");
    EXPECT_EQ(ids(database.FindAvailablePerks(0, 3)), "AB");
    // B needs level 3 of biome 0, yet it is listed at level 0 of biome 1, since the whole earlier
    // biome counts as passed.
    EXPECT_EQ(ids(database.FindAvailablePerks(1, 0)), "ABC");
    EXPECT_EQ(ids(database.FindPerksToUnlock(0, 3)), "B");
    EXPECT_EQ(ids(database.FindPerksToUnlock(0, 2)), "");
}

}  // namespace
