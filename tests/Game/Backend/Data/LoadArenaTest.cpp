#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Backend/Data/LoadArena.h"
#include "Game/Support/DataFileCase.h"
#include "Game/Support/TempDir.h"

namespace {

using nlohmann::json;

json GoodFile() {
    return json::parse(R"({"laneX": [-1.5, 0, 1.5], "laneWidth": 1.5, "nearZ": -1, "farZ": 20, "spawnZ": 18,
                           "killWallZ": 0, "playerStart": {"x": 0, "z": 1}})");
}

bool Load(const json& file, Game::DataErrors& errors, Game::ArenaSettings& out) {
    GameTest::TempDir dir;
    dir.Write("arena.json", file.dump(2));
    return Game::LoadArena(dir.Path(), "data", errors, out);
}

TEST(LoadArenaTest, GoodFileGivesTheFieldGeometry) {
    Game::DataErrors errors;
    Game::ArenaSettings arena;
    ASSERT_TRUE(Load(GoodFile(), errors, arena));
    EXPECT_EQ(arena.LaneCount(), 3);
    EXPECT_FLOAT_EQ(arena.HalfWidth(), 2.25f);
    EXPECT_FLOAT_EQ(arena.spawnZ, 18.0f);
    EXPECT_FLOAT_EQ(arena.playerStartZ, 1.0f);
}

TEST(LoadArenaTest, EachMistakeIsOneLine) {
    const GameTest::DataFileCase cases[] = {
        {"no lanes", [](json& f) { f["laneX"] = json::array(); }, "data/arena.json: laneX: needs 1 to 9 lanes"},
        {"lanes out of order", [](json& f) { f["laneX"] = {0, -1}; },
         "data/arena.json: laneX: lanes must be listed left to right"},
        {"flat lanes", [](json& f) { f["laneWidth"] = 0; }, "data/arena.json: laneWidth: must be above 0"},
        {"spawn beyond the field", [](json& f) { f["spawnZ"] = 25; },
         "data/arena.json: spawnZ: must lie between nearZ and farZ"},
        {"kill wall behind the field", [](json& f) { f["killWallZ"] = -3; },
         "data/arena.json: killWallZ: must lie between nearZ and spawnZ"},
        {"player among the enemies", [](json& f) { f["playerStart"]["z"] = 19; },
         "data/arena.json: playerStart.z: must lie between nearZ and spawnZ"},
        {"unknown field", [](json& f) { f["lanes"] = 3; }, "data/arena.json: unknown field \"lanes\""},
    };
    for (const auto& c : cases) {
        json file = GoodFile();
        c.breakIt(file);
        Game::DataErrors errors;
        Game::ArenaSettings arena;
        EXPECT_FALSE(Load(file, errors, arena)) << c.name;
        EXPECT_EQ(errors.Lines(), std::vector<std::string>{c.expected}) << c.name;
    }
}

}  // namespace
