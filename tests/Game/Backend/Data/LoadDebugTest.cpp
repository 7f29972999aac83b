/*
 * Checks the loader of the debug settings against a good file, the file shipped with the assets
 * and a table of broken variants. The local helper writes JSON to a temporary directory and loads
 * it into the settings object the test passes in. The good file leaves some texts out, which shows
 * that a partial section keeps its defaults. Each broken variant must be refused with a single
 * error line that names the field at fault.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Backend/Data/LoadDebug.h"
#include "Game/Support/DataFileCase.h"
#include "Game/Support/TempDir.h"

namespace {

using nlohmann::json;

// The activator fields depend on each other: each digit of the sequence "3142" has to occur in
// keys "1234". Changing one without the other makes the good file invalid.
json GoodFile() {
    return json::parse(R"({
        "activator": {"sequence": "3142", "keys": "1234", "corner": [1, 0], "cellSize": 90},
        "layout": {"gameplayDock": {"anchor": [0, 1], "position": [24, -400]}, "buttonFont": 44, "levelsPerRow": 5},
        "texts": {"kill": "DIE"},
        "moneyValue": 250,
        "timeScales": [0.25, 3],
        "fpsInterval": 1})");
}

// The returned flag and the collected error lines are separate results, and the tests check both.
// The label "data" replaces the temporary path in messages, which keeps the expected texts the
// same on each run.
bool Load(const json& file, Game::DataErrors& errors, Game::DebugSettings& out) {
    GameTest::TempDir dir;
    dir.Write("debug.json", file.dump(2));
    return Game::LoadDebug(dir.Path(), "data", errors, out);
}

TEST(LoadDebugTest, GoodFileGivesTheDebugValues) {
    Game::DataErrors errors;
    Game::DebugSettings debug;
    // If the load fails without recording a line, front() on an empty list would be undefined,
    // hence the check on Empty() first.
    ASSERT_TRUE(Load(GoodFile(), errors, debug)) << (errors.Empty() ? "" : errors.Lines().front());
    EXPECT_EQ(debug.activator.sequence, "3142");
    EXPECT_EQ(debug.activator.corner, Engine::Vector2(1.0f, 0.0f));
    EXPECT_FLOAT_EQ(debug.activator.cellSize, 90.0f);
    EXPECT_EQ(debug.layout.gameplayDock.anchor, Engine::Vector2(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(debug.layout.gameplayDock.position.y, -400.0f);
    EXPECT_FLOAT_EQ(debug.layout.buttonFont, 44.0f);
    EXPECT_EQ(debug.layout.levelsPerRow, 5);
    EXPECT_EQ(debug.texts.kill, "DIE");
    // The file sets only the "kill" text. The expected value comes from a default-constructed
    // Texts, so rewording the default label needs no change here.
    EXPECT_EQ(debug.texts.levelUp, Game::DebugSettings::Texts{}.levelUp);
    EXPECT_EQ(debug.moneyValue, 250);
    // Exact comparison works because 0.25 and 3 have exact float representations. The list from
    // the file must be the whole result, with nothing left over from earlier contents.
    EXPECT_EQ(debug.timeScales, (std::vector<float>{0.25f, 3.0f}));
    EXPECT_FLOAT_EQ(debug.fpsInterval, 1.0f);
}

TEST(LoadDebugTest, ShippedFileLoads) {
    Game::DataErrors errors;
    Game::DebugSettings debug;
    // LB_ASSETS_DIR has to be defined by the build as a string. This reads the real asset, so an
    // edit that breaks a rule of the loader shows up here.
    EXPECT_TRUE(Game::LoadDebug(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, debug))
        << (errors.Empty() ? "" : errors.Lines().front());
    // Pins the shipped scales, so changing them in the asset means changing this line too.
    EXPECT_EQ(debug.timeScales, (std::vector<float>{0.5f, 1.0f, 2.0f, 5.0f}));
}

TEST(LoadDebugTest, EachMistakeIsOneLine) {
    // With keys "1231" or "123" the sequence "3142" also uses a digit no cell enters, yet only the
    // keys error is expected: a bad pad must not cause a second complaint about the sequence. With
    // "1425" the pad is valid, so the 5 is blamed on the sequence. List errors differ in detail:
    // the anchor and timeScales name the offending element, such as timeScales[1], while corner is
    // judged as a pair.
    const GameTest::DataFileCase cases[] = {
        {"a short sequence", [](json& f) { f["activator"]["sequence"] = "142"; },
         "data/debug.json: activator.sequence: must be 4 digits"},
        {"letters in the sequence", [](json& f) { f["activator"]["sequence"] = "14a3"; },
         "data/debug.json: activator.sequence: must be 4 digits"},
        {"a digit no cell enters", [](json& f) { f["activator"]["sequence"] = "1425"; },
         "data/debug.json: activator.sequence: uses 5, which no cell of keys enters"},
        {"two cells with one digit", [](json& f) { f["activator"]["keys"] = "1231"; },
         "data/debug.json: activator.keys: must be 4 different digits, one for each cell of the pad"},
        {"a pad of three cells", [](json& f) { f["activator"]["keys"] = "123"; },
         "data/debug.json: activator.keys: must be 4 different digits, one for each cell of the pad"},
        {"a pad in the middle of the screen", [](json& f) { f["activator"]["corner"] = {0.5, 1}; },
         "data/debug.json: activator.corner: must name a corner: each number 0 or 1"},
        {"a cell of no size", [](json& f) { f["activator"]["cellSize"] = 0; },
         "data/debug.json: activator.cellSize: must be above 0"},
        {"a dock off the screen's anchors", [](json& f) { f["layout"]["gameplayDock"]["anchor"] = {2, 1}; },
         "data/debug.json: layout.gameplayDock.anchor[0]: must be at most 1"},
        {"no gold at all", [](json& f) { f["moneyValue"] = 0; }, "data/debug.json: moneyValue: must be 1 or more"},
        {"a frozen time scale", [](json& f) { f["timeScales"] = {1, 0}; },
         "data/debug.json: timeScales[1]: must be above 0"},
        {"no time scales", [](json& f) { f["timeScales"] = json::array(); },
         "data/debug.json: timeScales: needs 1 to 8 scales"},
        {"an empty label", [](json& f) { f["texts"]["reset"] = ""; },
         "data/debug.json: texts.reset: must be 1 to 40 characters"},
        {"no level buttons per row", [](json& f) { f["layout"]["levelsPerRow"] = 0; },
         "data/debug.json: layout.levelsPerRow: must be 1 or more"},
        {"unknown field", [](json& f) { f["activator"]["code"] = "1423"; },
         "data/debug.json: activator: unknown field \"code\""},
    };
    for (const auto& c : cases) {
        json file = GoodFile();
        // Edits the local copy in place, so it has to come before the load writes that copy to
        // disk.
        c.breakIt(file);
        Game::DataErrors errors;
        Game::DebugSettings debug;
        // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the streamed
        // name tells which one failed.
        EXPECT_FALSE(Load(file, errors, debug)) << c.name;
        EXPECT_EQ(errors.Lines(), std::vector<std::string>{c.expected}) << c.name;
    }
}

}  // namespace
