/*
 * Checks how levels.json turns into a LevelDatabase: rows of letters become enemy placements, a
 * legend maps letters to enemy ids, and a separate list adds placements outside the grid. The
 * fixture supplies the enemy database the ids are looked up in and a scene of five lanes.
 * Successful loads are compared as ordered lists of wave, lane and enemy id. Failing loads must
 * give exactly one error line that names the level and the spot.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Backend/Data/LoadLevels.h"
#include "Game/Support/DataFileCase.h"
#include "Game/Support/TempDir.h"

namespace {

using nlohmann::json;

// A row's position in "waves" is the wave and a character's column is the lane, both from 0, with
// '.' for an empty cell. Level "two" gives 'k' another meaning in its own legend, and its extra
// placement sits in wave 2 although its grid has a single row.
json GoodFile() {
    return json::parse(R"({
      "legend": { "k": "kamikaze", "b": "brute" },
      "levels": [
        { "id": "one", "notes": "first", "waves": ["k.b", ".k."] },
        { "id": "two", "legend": { "k": "brute" }, "waves": ["k"],
          "placements": [{ "enemy": "kamikaze", "lane": 4, "wave": 2 }] }
      ]})");
}

// GoogleTest builds a new fixture object for each test, so the enemy database starts the same in
// each of them.
class LoadLevelsTest : public ::testing::Test {
protected:
    // The ids must match the names used in GoodFile, because an enemy the database does not hold
    // is an error. The numbers play no part in what these tests expect.
    LoadLevelsTest() {
        enemies.Add(Game::EnemyDescriptor("kamikaze", 6, 3));
        enemies.Add(Game::EnemyDescriptor("brute", 18, 8));
    }
    // The 5 is the number of lanes in the scene, which makes 0 to 4 the valid lanes. The lane
    // errors below quote it, so changing it means changing their texts as well.
    bool Load(const json& file, Game::DataErrors& errors, Game::LevelDatabase& out) {
        GameTest::TempDir dir;
        dir.Write("levels.json", file.dump(2));
        return Game::LoadLevels(dir.Path(), "data", errors, enemies, 5, out);
    }
    // Flattens a level to (wave, lane, enemy id) in the order Placements() gives. Nothing is
    // sorted here, so comparing the result also checks the loader's own ordering.
    static std::vector<std::tuple<int, int, std::string>> Cells(const Game::LevelDescriptor& level) {
        std::vector<std::tuple<int, int, std::string>> cells;
        for (const auto& p : level.Placements()) cells.emplace_back(p->WaveIndex(), p->ThreadmillIndex(), p->Descriptor().Id());
        return cells;
    }
    Game::EnemyDatabase enemies;
};

TEST_F(LoadLevelsTest, GridRowsAreWavesAndColumnsAreLanesSortedByWaveThenLane) {
    Game::DataErrors errors;
    Game::LevelDatabase levels;
    ASSERT_TRUE(Load(GoodFile(), errors, levels)) << errors.Lines()[0];
    ASSERT_EQ(levels.Levels().size(), 2u);
    const auto one = levels.FindById("one");
    // "k.b" puts 'k' in lane 0 and 'b' in lane 2 of wave 0, and ".k." puts 'k' in lane 1 of wave
    // 1.
    EXPECT_EQ(Cells(*one), (std::vector<std::tuple<int, int, std::string>>{
                               {0, 0, "kamikaze"}, {0, 2, "brute"}, {1, 1, "kamikaze"}}));
    EXPECT_EQ(one->Lenght(), 2);
    // The argument is the level's position in the file, not its id: level 0 is "one", with two
    // enemies in its first wave and one in its second.
    EXPECT_EQ(levels.AmountEnemiesOnLevel(0), 3);
    // A level's own legend replaces the file's letters; extra placements join the grid.
    const auto two = levels.FindById("two");
    // The grid's 'k' is a brute here because of the level's own legend, while the placement names
    // "kamikaze" by id and so is not touched by any legend.
    EXPECT_EQ(Cells(*two), (std::vector<std::tuple<int, int, std::string>>{{0, 0, "brute"}, {2, 4, "kamikaze"}}));
    // The length follows the last wave in use, not the number of grid rows: the placement in wave
    // 2 makes it 2 + 1 = 3, with the empty wave 1 counted.
    EXPECT_EQ(two->Lenght(), 3);
}

TEST_F(LoadLevelsTest, PlacementsArriveSortedWhateverOrderTheyAreWritten) {
    json file = GoodFile();
    // This replaces the whole list, so the placement at wave 2, lane 4 is gone. The new ones are
    // written as (1,3), (1,1), (0,2) and must come out merged with the grid's (0,0) as (0,0),
    // (0,2), (1,1), (1,3).
    file["levels"][1]["placements"] = json::parse(R"([
        { "enemy": "kamikaze", "lane": 3, "wave": 1 }, { "enemy": "brute", "lane": 1, "wave": 1 },
        { "enemy": "kamikaze", "lane": 2, "wave": 0 }])");
    Game::DataErrors errors;
    Game::LevelDatabase levels;
    ASSERT_TRUE(Load(file, errors, levels)) << errors.Lines()[0];
    EXPECT_EQ(Cells(*levels.FindById("two")), (std::vector<std::tuple<int, int, std::string>>{
                                                  {0, 0, "brute"}, {0, 2, "kamikaze"}, {1, 1, "brute"}, {1, 3, "kamikaze"}}));
}

TEST_F(LoadLevelsTest, EachMistakeIsOneLine) {
    // Errors inside a level start with its index and id. The duplicate id case spells its line out
    // instead of using the second prefix, because it changes that level's id to "one".
    const std::string one = "data/levels.json: levels[0] \"one\"";
    const std::string two = "data/levels.json: levels[1] \"two\"";
    // "k.b..k" has six columns, so its last letter falls in lane 5, one past the end. The level
    // without enemies uses spaces as well as dots, which pins that a space is also an empty cell
    // and needs no legend entry. In the legend case the double braces build a JSON object with the
    // key ".", hence the two dots in "legend..:". When two entries claim one cell, the later one
    // is reported and the text says where the first came from.
    const GameTest::DataFileCase cases[] = {
        {"row wider than the scene", [](json& f) { f["levels"][0]["waves"][0] = "k.b..k"; },
         one + ".waves[0]: lane 5 is beyond the scene's 5 lanes (0-4)"},
        {"placement beyond the scene", [](json& f) { f["levels"][1]["placements"][0]["lane"] = 5; },
         two + ".placements[0]: lane 5 is beyond the scene's 5 lanes (0-4)"},
        {"placement on a grid cell", [](json& f) { f["levels"][1]["placements"][0]["lane"] = 0; f["levels"][1]["placements"][0]["wave"] = 0; },
         two + ".placements[0]: wave 0, lane 0 already holds \"brute\" (waves[0])"},
        {"two placements in one cell",
         [](json& f) { f["levels"][1]["placements"].push_back(f["levels"][1]["placements"][0]); },
         two + ".placements[1]: wave 2, lane 4 already holds \"kamikaze\" (" + std::string("levels[1] \"two\".placements[0]") + ")"},
        {"letter not in the legend", [](json& f) { f["levels"][0]["waves"][1] = ".x."; },
         one + ".waves[1]: 'x' at lane 1 is not in the legend"},
        {"legend names an unknown enemy", [](json& f) { f["legend"]["z"] = "zombie"; },
         "data/levels.json: legend.z: unknown enemy \"zombie\""},
        {"legend key of two letters", [](json& f) { f["legend"]["kb"] = "brute"; },
         "data/levels.json: legend.kb: a legend key must be a single character"},
        {"legend claims the empty cell", [](json& f) { f["levels"][0]["legend"] = {{".", "brute"}}; },
         one + ".legend..: '.' marks an empty cell and cannot name an enemy"},
        {"legend value not a string", [](json& f) { f["legend"]["q"] = 3; },
         "data/levels.json: legend.q: must be an enemy id"},
        {"level without enemies", [](json& f) { f["levels"][0]["waves"] = {"...", "  ."}; },
         one + ": has no enemies, so it could never be won"},
        {"unknown placement enemy", [](json& f) { f["levels"][1]["placements"][0]["enemy"] = "ghost"; },
         two + ".placements[0].enemy: unknown enemy \"ghost\""},
        {"negative placement wave", [](json& f) { f["levels"][1]["placements"][0]["wave"] = -1; },
         two + ".placements[0].wave: must be 0 or more"},
        {"duplicate level id", [](json& f) { f["levels"][1]["id"] = "one"; },
         "data/levels.json: levels[1] \"one\": duplicate level id \"one\" (first at levels[0] \"one\")"},
        {"unknown field", [](json& f) { f["levels"][0]["rows"] = 3; }, one + ": unknown field \"rows\""},
        {"missing waves", [](json& f) { f["levels"][0].erase("waves"); }, one + ": missing field \"waves\""},
        {"row of the wrong type", [](json& f) { f["levels"][0]["waves"][1] = 7; },
         one + ".waves[1]: must be a string, one character per lane"},
        {"lane of the wrong type", [](json& f) { f["levels"][1]["placements"][0]["lane"] = "4"; },
         two + ".placements[0].lane: must be an integer"},
    };
    for (const auto& c : cases) {
        json file = GoodFile();
        c.breakIt(file);
        Game::DataErrors errors;
        Game::LevelDatabase levels;
        EXPECT_FALSE(Load(file, errors, levels)) << c.name;
        // Comparing the whole list means a second line caused by the same mistake fails the case
        // too.
        EXPECT_EQ(errors.Lines(), std::vector<std::string>{c.expected}) << c.name;
    }
}

}  // namespace
