/*
 * Feeds experience amounts into a model built from a list of level thresholds and checks the exact
 * sequence of events it raises. A journal subscribes to the model's three events and turns each
 * into a text line, so one vector comparison covers values, order and the absence of events. It
 * must be attached before the first amount is added, or the early events go unrecorded. Table
 * cases drive the adding path, while separate tests cover the remaining-experience reading and
 * direct level-ups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Backend/Gameplay/Configs/ExperienceConfig.h"
#include "Game/Backend/Gameplay/Player/ExperienceData.h"

namespace {

using Game::ExperienceConfig;
using Game::ExperienceData;

// Every event of one experience model as "exp N", "level N" and "max".
struct Journal {
    std::vector<std::string> lines;
    explicit Journal(ExperienceData& data) {
        data.OnChangeExperience.Add(Engine::Delegate<int>::FromFunctor(this, [this](int v) { lines.push_back("exp " + std::to_string(v)); }));
        data.OnChangeLevel.Add(Engine::Delegate<int>::FromFunctor(&lines, [this](int v) { lines.push_back("level " + std::to_string(v)); }));
        data.OnReachMaxLevel.Add(Engine::Delegate<>::FromFunctor(this, [this] { lines.push_back("max"); }));
    }
};

struct AddCase {
    const char* name;
    std::vector<int> thresholds;
    std::vector<int> amounts;
    std::vector<std::string> expected;
    int level;
};

class ExperienceAddTest : public ::testing::TestWithParam<AddCase> {};

TEST_P(ExperienceAddTest, Events) {
    const AddCase& c = GetParam();
    ExperienceConfig config(c.thresholds);
    ExperienceData data(config);
    Journal journal(data);
    for (int amount : c.amounts) data.AddExperience(amount);
    EXPECT_EQ(journal.lines, c.expected);
    EXPECT_EQ(data.Level(), c.level);
}

// Each threshold is subtracted as its level is gained. With {10, 20}, adding 5 and then 30 gives
// 35: 35 - 10 = 25 reaches level 1, 25 - 20 = 5 reaches level 2, and the last 5 yield no exp line
// because no further level exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExperienceAddTest,
    ::testing::Values(
        AddCase{"PartialAmountsAccumulate", {10}, {4, 4}, {"exp 4", "exp 8"}, 0},
        AddCase{"SeveralLevelsInOneCallThenMaxLosesTheRest", {10, 20}, {5, 30}, {"exp 5", "level 1", "level 2", "max"}, 2},
        AddCase{"ExactThresholdLevelsUpAndReachesMax", {10}, {10}, {"level 1", "max"}, 1},
        AddCase{"MaxIsAnnouncedOnce", {10}, {10, 3, 3}, {"level 1", "max"}, 1},
        AddCase{"ZeroLeftoverStillReportsExperience", {10, 20}, {10}, {"level 1", "exp 0"}, 1},
        AddCase{"LeftoverCarriesIntoTheNextLevel", {10, 20}, {13}, {"level 1", "exp 3"}, 1},
        AddCase{"ZeroThresholdLevelsUpAgain", {10, 0, 5}, {10}, {"level 1", "level 2", "exp 0"}, 2},
        AddCase{"EmptyConfigIsAtMaxFromTheStart", {}, {1}, {"max"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExperienceDataTest, ExperienceToLevelUpCountsDown) {
    ExperienceConfig config({10, 20});
    ExperienceData data(config);
    data.AddExperience(4);
    EXPECT_EQ(data.ExperienceToLevelUp(), 6);
    // 4 + 6 meets the threshold of 10 exactly, so the reading moves on to the full 20 of the next
    // level.
    data.AddExperience(6);
    EXPECT_EQ(data.ExperienceToLevelUp(), 20);
}

TEST(ExperienceDataTest, LevelUpSkipsTheMaximumCheck) {
    ExperienceConfig config({10});
    ExperienceData data(config);
    Journal journal(data);
    data.AddExperience(3);
    // These two calls carry the level past the single configured threshold without a max line.
    data.LevelUp();
    data.LevelUp();
    EXPECT_EQ(data.Level(), 2);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"exp 3", "level 1", "level 2"}));
}

}  // namespace
