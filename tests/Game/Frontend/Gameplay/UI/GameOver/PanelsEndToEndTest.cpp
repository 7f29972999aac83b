// The game executable from a fresh save, headless, with the autoplay playing two levels in a row
// through the panels: level 1 is won, next level plays level 2, and the save holds what the
// panels showed; a relaunch then opens the main menu, whose start plays the next level.
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "../../Scene/CombatSceneFixture.h"
#include "Engine/Storage/SqliteKeyValueStore.h"
#include "Game/Backend/Meta/Entities/Currency.h"

namespace CombatSceneTesting {
namespace {

struct Shown {
    bool win;
    int level;
    int gold;
};

std::vector<Shown> PanelsShown(const std::string& output) {
    std::vector<Shown> shown;
    const std::regex line("\\[Panels\\] (Win|Lose) panel: Level: (\\d+), gold: (\\d+)");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it)
        shown.push_back({(*it)[1].str() == "Win", std::stoi((*it)[2].str()), std::stoi((*it)[3].str())});
    return shown;
}

// The analytics line of each win: the biome and the position the progression moved to.
std::vector<std::pair<int, int>> WinsReported(const std::string& output) {
    std::vector<std::pair<int, int>> wins;
    const std::regex line("\\[Analytics\\] Win biome: (\\d+), level: (\\d+)");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it)
        wins.emplace_back(std::stoi((*it)[1].str()), std::stoi((*it)[2].str()));
    return wins;
}

TestSupport::CommandResult PlayLevels(const std::filesystem::path& saveDir, int runs) {
    return TestSupport::RunCommand("ASAN_OPTIONS=detect_leaks=0 " + std::string(LB_GAME_EXE) +
                                   " --headless --autoplay --runs " + std::to_string(runs) + " --seconds 600 --seed " +
                                   std::to_string(SEED) + " --save-dir '" + saveDir.string() + "'");
}

TEST(PanelsEndToEndTest, TwoLevelsInARowFromAFreshSaveAgreeWithTheSave) {
    const auto saveDir = TestSupport::FreshDir("panels-e2e-save");
    const TestSupport::CommandResult run = PlayLevels(saveDir, 2);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;

    const std::regex summary("^autoplay: biome=(\\d+) level=(\\d+) result=(\\w+)", std::regex::multiline);
    std::vector<std::smatch> lines;
    for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), summary); it != std::sregex_iterator(); ++it)
        lines.push_back(*it);
    ASSERT_EQ(lines.size(), 2u) << run.output;
    EXPECT_EQ(lines[0][2].str(), "1");
    EXPECT_EQ(lines[0][3].str(), "win") << run.output;
    EXPECT_EQ(lines[1][1].str(), "1");
    EXPECT_EQ(lines[1][2].str(), "2") << "next level plays level 2";

    const std::vector<Shown> shown = PanelsShown(run.output);
    ASSERT_EQ(shown.size(), 2u) << run.output;
    EXPECT_TRUE(shown[0].win);
    EXPECT_EQ(shown[0].level, 1);
    EXPECT_EQ(shown[1].level, 2);
    EXPECT_EQ(shown[1].win, lines[1][3].str() == "win");

    // A win is reported after the panel recorded it: at the position played next, which counted
    // from 0 is the level won counted from 1.
    const auto wins = WinsReported(run.output);
    ASSERT_EQ(wins.size(), shown[1].win ? 2u : 1u) << run.output;
    EXPECT_EQ(wins[0], std::make_pair(0, shown[0].level));
    if (shown[1].win) {
        EXPECT_EQ(wins[1], std::make_pair(0, shown[1].level));
    }

    auto store = Engine::SqliteKeyValueStore::Open(saveDir / "save.db");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("currentLevel", -1), shown[1].win ? 2 : 1);
    EXPECT_EQ(store->GetInt(Game::Currency::SAVE_KEY, -1), shown[0].gold + shown[1].gold);
    store.reset();
    std::filesystem::remove_all(saveDir);
}

TEST(PanelsEndToEndTest, ARelaunchAfterAWinOpensTheMenuWhoseStartPlaysTheNextLevel) {
    const auto saveDir = TestSupport::FreshDir("panels-e2e-relaunch");
    const TestSupport::CommandResult first = PlayLevels(saveDir, 1);
    ASSERT_EQ(first.status, 0) << first.output;
    const std::vector<Shown> won = PanelsShown(first.output);
    ASSERT_EQ(won.size(), 1u) << first.output;
    ASSERT_TRUE(won[0].win) << first.output;

    // The first launch went straight into play; this one opens the menu, and the autoplay's tap on
    // its start button plays the level after the one won.
    const TestSupport::CommandResult second = PlayLevels(saveDir, 1);
    EXPECT_EQ(second.status, 0) << second.output;
    const auto menu = second.output.find("[Scene] Loaded MainMenu");
    const auto play = second.output.find("[Scene] Loaded Gameplay");
    ASSERT_NE(menu, std::string::npos) << second.output;
    ASSERT_NE(play, std::string::npos) << second.output;
    EXPECT_LT(menu, play);
    EXPECT_NE(second.output.find("autoplay: biome=1 level=2 "), std::string::npos) << second.output;

    const std::vector<Shown> shown = PanelsShown(second.output);
    ASSERT_EQ(shown.size(), 1u) << second.output;
    EXPECT_EQ(shown[0].level, 2);
    auto store = Engine::SqliteKeyValueStore::Open(saveDir / "save.db");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("currentLevel", -1), shown[0].win ? 2 : 1);
    EXPECT_EQ(store->GetInt(Game::Currency::SAVE_KEY, -1), won[0].gold + shown[0].gold);
    store.reset();
    std::filesystem::remove_all(saveDir);
}

}  // namespace
}  // namespace CombatSceneTesting
