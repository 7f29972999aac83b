// The game executable from a fresh save, headless, with the autoplay playing two levels in a row
// through the panels: level 1 is won, next level plays level 2, and the save holds what the
// panels showed.
#include <regex>
#include <string>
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

TEST(PanelsEndToEndTest, TwoLevelsInARowFromAFreshSaveAgreeWithTheSave) {
    const auto saveDir = TestSupport::FreshDir("panels-e2e-save");
    const TestSupport::CommandResult run = TestSupport::RunCommand(
        "ASAN_OPTIONS=detect_leaks=0 " + std::string(LB_GAME_EXE) + " --headless --autoplay --runs 2 --seconds 600 --seed " +
        std::to_string(SEED) + " --save-dir '" + saveDir.string() + "'");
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

    auto store = Engine::SqliteKeyValueStore::Open(saveDir / "save.db");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("currentLevel", -1), shown[1].win ? 2 : 1);
    EXPECT_EQ(store->GetInt(Game::Currency::SAVE_KEY, -1), shown[0].gold + shown[1].gold);
    store.reset();
    std::filesystem::remove_all(saveDir);
}

}  // namespace
}  // namespace CombatSceneTesting
