/*
 * Checks how load problems are collected into printable lines: a file's first twenty are listed,
 * the rest are folded into one closing line, and Count still includes them. Line breaks inside a
 * path or message are escaped, so one problem stays one line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Backend/Data/DataErrors.h"

namespace {

TEST(DataErrorsTest, ListsTheFirstTwentyOfAFileThenCountsTheRest) {
    Game::DataErrors errors;
    // File a gets 25 problems and file b gets 3, interleaved at the start. That lists 20 + 3 lines
    // plus a's closing line, 24 in all; items[19] lands at index 22 because b's three lines come
    // before it.
    for (int i = 0; i < 25; ++i) {
        errors.Add("data/a.json", "items[" + std::to_string(i) + "]", "bad");
        if (i < 3) errors.Add("data/b.json", "", "broken " + std::to_string(i));
    }
    ASSERT_EQ(errors.Count(), 28);  // every problem counts, listed or not
    const auto& lines = errors.Lines();
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], "data/a.json: items[0]: bad");
    EXPECT_EQ(lines[1], "data/b.json: broken 0");
    EXPECT_EQ(lines[22], "data/a.json: items[19]: bad");
    EXPECT_EQ(lines[23], "data/a.json: ... and 5 more problems (only the first 20 of a file are listed)");
    EXPECT_FALSE(errors.Contains("items[20]"));
}

TEST(DataErrorsTest, OneProblemBeyondTheListIsSingular) {
    Game::DataErrors errors;
    for (int i = 0; i < 21; ++i) errors.Add("data/a.json", "", "bad");
    EXPECT_EQ(errors.Lines().back(),
              "data/a.json: ... and 1 more problem (only the first 20 of a file are listed)");
    EXPECT_EQ(errors.Count(), 21);
}

TEST(DataErrorsTest, ALineBreakInAPathOrMessageIsEscaped) {
    Game::DataErrors errors;
    errors.Add("data/a.json", "legend.\n", "unknown enemy \"x\ny\"\r");
    EXPECT_EQ(errors.Lines(),
              std::vector<std::string>{"data/a.json: legend.\\n: unknown enemy \"x\\ny\"\\r"});
}

}  // namespace
