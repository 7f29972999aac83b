/*
 * Checks the loader for arena.json, first with a valid file and then with one mistake at a time.
 * GoodFile supplies the valid JSON, Load writes it to a temporary directory and runs LoadArena,
 * and the mistake test edits a fresh copy before each load. The expected texts show rules that tie
 * fields together, such as the spawn lying inside the field, so a number changed in GoodFile can
 * affect several cases.
 */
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
    // The numbers are chosen to satisfy every rule at once. The outer lane centres at 1.5 plus
    // half a lane of 0.75 put the side walls at 2.25, so the first bumper, at x -2.25, sits right
    // on the wall and shows that the limit itself is allowed.
    return json::parse(R"({"laneX": [-1.5, 0, 1.5], "laneWidth": 1.5, "nearZ": -1, "farZ": 20, "spawnZ": 18,
                           "killWallZ": 0, "playerStart": {"x": 0, "z": 1},
                           "walls": {"height": 0.8, "thickness": 0.2, "killWallDepth": 0.6, "killWallHeight": 2,
                                     "bumperHeight": 0.9, "laneMarkWidth": 0.08, "laneShade": 0.06,
                                     "bumpers": [{"x": -2.25, "z": 6, "radius": 0.3}, {"x": 1, "z": 12, "radius": 0.4}]},
                           "camera": {"fieldOfView": 50, "pitch": 55, "lookAtZ": 9, "marginSide": 0.02, "marginTop": 0.1,
                                      "marginBottom": 0.04, "nearClip": 0.3, "farClip": 150},
                           "alternateCamera": {"fieldOfView": 40, "pitch": 80, "lookAtZ": 10, "marginSide": 0.02,
                                               "marginTop": 0.1, "marginBottom": 0.04, "nearClip": 0.3, "farClip": 150},
                           "light": {"direction": [0.3, -1, 0.4], "intensity": 0.9, "ambient": 0.5, "fogStart": 40,
                                     "fogEnd": 100},
                           "scenery": {"scrollSpeed": 1.5, "startZ": -10, "sideMargin": 0.4, "bandWidth": 8,
                                       "propScale": 1}})");
}

// The temporary directory lives only for this call, so the loader must have finished reading by
// the time it returns. Results and problems go to the caller's objects, and "data" is the prefix
// that appears in the messages.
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
    // Derived rather than read: the outermost lane centre, 1.5, plus half the lane width, 0.75,
    // gives 2.25.
    EXPECT_FLOAT_EQ(arena.HalfWidth(), 2.25f);
    EXPECT_FLOAT_EQ(arena.spawnZ, 18.0f);
    // The file nests this as playerStart.z, while the settings hold it as a plain field.
    EXPECT_FLOAT_EQ(arena.playerStartZ, 1.0f);
    ASSERT_EQ(arena.walls.bumpers.size(), 2u);
    EXPECT_FLOAT_EQ(arena.walls.bumpers[1].radius, 0.4f);
    EXPECT_FLOAT_EQ(arena.camera.pitch, 55.0f);
    EXPECT_FLOAT_EQ(arena.alternateCamera.lookAtZ, 10.0f);
    // The direction is kept as written, not scaled to length 1: the vector (0.3, -1, 0.4) is about
    // 1.118 long, so a normalised z would be about 0.358.
    EXPECT_FLOAT_EQ(arena.light.direction.z, 0.4f);
    EXPECT_FLOAT_EQ(arena.scenery.startZ, -10.0f);
}

TEST(LoadArenaTest, EachMistakeIsOneLine) {
    // Each edit crosses one limit set by GoodFile: a spawn at 25 is past farZ 20, a player at 19
    // is past spawnZ 18, a mark 1 wide exceeds half a lane, 0.75, and a bumper at 2.5 is outside
    // the wall at 2.25. A new case should likewise break one rule, since exactly one line is
    // expected.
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
        {"flat walls", [](json& f) { f["walls"]["height"] = 0; }, "data/arena.json: walls.height: must be above 0"},
        {"no walls", [](json& f) { f.erase("walls"); }, "data/arena.json: missing field \"walls\""},
        {"lane marks wider than lanes", [](json& f) { f["walls"]["laneMarkWidth"] = 1; },
         "data/arena.json: walls.laneMarkWidth: must be 0 to half the lane width"},
        {"bumper outside the walls", [](json& f) { f["walls"]["bumpers"][0]["x"] = 2.5; },
         "data/arena.json: walls.bumpers[0].x: must lie between the side walls"},
        {"bumper beyond the far end", [](json& f) { f["walls"]["bumpers"][1]["z"] = 21; },
         "data/arena.json: walls.bumpers[1].z: must lie between nearZ and farZ"},
        {"bumper without size", [](json& f) { f["walls"]["bumpers"][1]["radius"] = -1; },
         "data/arena.json: walls.bumpers[1].radius: must be above 0"},
        {"fish-eye camera", [](json& f) { f["camera"]["fieldOfView"] = 150; },
         "data/arena.json: camera.fieldOfView: must be 10 to 120 degrees"},
        {"camera looking up", [](json& f) { f["alternateCamera"]["pitch"] = -10; },
         "data/arena.json: alternateCamera.pitch: must be 5 to 90 degrees"},
        {"camera aimed off the field", [](json& f) { f["camera"]["lookAtZ"] = 30; },
         "data/arena.json: camera.lookAtZ: must lie between nearZ and farZ"},
        {"margins filling the screen", [](json& f) { f["camera"]["marginTop"] = 0.5; },
         "data/arena.json: camera.marginTop: must be 0 or more and below 0.4"},
        {"far clip before near", [](json& f) { f["camera"]["farClip"] = 0.1; },
         "data/arena.json: camera.farClip: must be beyond nearClip"},
        {"sun from below", [](json& f) { f["light"]["direction"] = {0, 1, 0}; },
         "data/arena.json: light.direction: must point down (y below 0)"},
        {"sun with two axes", [](json& f) { f["light"]["direction"] = {0, -1}; },
         "data/arena.json: light.direction: must be three numbers [x, y, z]"},
        {"fog ending first", [](json& f) { f["light"]["fogEnd"] = 10; },
         "data/arena.json: light.fogEnd: must be beyond fogStart"},
        {"ambient above full", [](json& f) { f["light"]["ambient"] = 2; }, "data/arena.json: light.ambient: must be 0 to 1"},
        {"scenery running backwards", [](json& f) { f["scenery"]["scrollSpeed"] = -1; },
         "data/arena.json: scenery.scrollSpeed: must be 0 or more"},
        {"scenery starting in the field", [](json& f) { f["scenery"]["startZ"] = 2; },
         "data/arena.json: scenery.startZ: must not lie beyond nearZ"},
        {"props of no size", [](json& f) { f["scenery"]["propScale"] = 0; },
         "data/arena.json: scenery.propScale: must be above 0"},
    };
    for (const auto& c : cases) {
        // A new copy for each case, so one mistake does not carry over into the next.
        json file = GoodFile();
        c.breakIt(file);
        Game::DataErrors errors;
        Game::ArenaSettings arena;
        EXPECT_FALSE(Load(file, errors, arena)) << c.name;
        // Comparing the whole list also rules out follow-on errors. With laneWidth 0, the mark
        // width of 0.08 is more than half a lane as well, yet laneWidth must be the one field
        // reported; likewise, missing walls must not bring complaints about their contents.
        EXPECT_EQ(errors.Lines(), std::vector<std::string>{c.expected}) << c.name;
    }
}

}  // namespace
