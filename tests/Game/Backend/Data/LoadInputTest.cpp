/*
 * Checks the loader of the input settings: joysticks, touch marker, crosshair and trajectory
 * preview. The good file is read back, then a sparse variant shows which values apply when fields
 * are left out. A table of broken variants covers types, ranges and rules that tie several fields
 * together. Last, the shipped asset has to load without a single error line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Backend/Data/LoadInput.h"
#include "Game/Support/DataFileCase.h"
#include "Game/Support/TempDir.h"

namespace {

using nlohmann::json;

// Most numbers differ from the defaults (sensitivity 80 against 100, maxDots 24 against 30), so a
// loader that ignored the file would be caught. The sizes and dead zones belong together: each
// dead zone has to stay below the reach of its knob.
json GoodFile() {
    return json::parse(R"({
        "moveJoystick": { "areaAnchorMin": [0, 0], "areaAnchorMax": [1, 0.4], "restPosition": [-200, -60],
                          "baseSize": 400, "knobSize": 150, "deadZone": 20, "outputSubdivision": 110,
                          "idleOpacity": 0.5, "keyboard": false },
        "aimJoystick": { "anchor": [1, 0], "position": [-250, 330], "size": 340, "knobSize": 140, "deadZone": 25 },
        "touch": { "markerSize": 90 },
        "crossHair": { "size": 120, "sensitivity": 80, "sensitivityY": 0.5, "screenLimitX": 0.8,
                       "screenLimitTopY": 0.9, "screenLimitBottomY": 0.6 },
        "trajectory": { "maxDots": 24, "dotSpacing": 0.4, "maxDistance": 18, "bounceDistance": 8, "dotSize": 0.1,
                        "layers": ["Default", "Enemy"] }
    })");
}

// Leaves the error list and the output to the caller, so a test can load twice with the same list,
// as the first one does.
bool Load(const json& file, Game::DataErrors& errors, Game::InputConfig& out) {
    GameTest::TempDir dir;
    dir.Write("input.json", file.dump(2));
    return Game::LoadInput(dir.Path(), "data", errors, out);
}

TEST(LoadInputTest, GoodFileLoadsEveryValueAndLeftOutFieldsKeepTheirDefaults) {
    Game::DataErrors errors;
    Game::InputConfig input;
    ASSERT_TRUE(Load(GoodFile(), errors, input));
    EXPECT_EQ(input.moveJoystick.areaAnchorMax, Engine::Vector2(1.0f, 0.4f));
    EXPECT_EQ(input.moveJoystick.restPosition, Engine::Vector2(-200.0f, -60.0f));
    EXPECT_FLOAT_EQ(input.moveJoystick.outputSubdivision, 110.0f);
    EXPECT_FALSE(input.moveJoystick.keyboard);
    EXPECT_EQ(input.aimJoystick.position, Engine::Vector2(-250.0f, 330.0f));
    EXPECT_FLOAT_EQ(input.touch.markerSize, 90.0f);
    EXPECT_FLOAT_EQ(input.crossHair.sensitivity, 80.0f);
    EXPECT_EQ(input.trajectory.maxDots, 24);
    EXPECT_EQ(input.trajectory.layers, (std::vector<std::string>{"Default", "Enemy"}));

    // Starts from the full file because the sections themselves are required, as the "missing
    // section" case shows. An empty crossHair object is accepted, and its fields then take their
    // defaults.
    json sparse = GoodFile();
    sparse["crossHair"] = json::object();
    // Replaces the whole section, so maxDots, dotSpacing and bounceDistance are gone and only the
    // layers remain.
    sparse["trajectory"] = json::parse(R"({ "layers": ["Bumper"] })");
    // A second object is needed: the first already holds 80 and 24, which could pass for values
    // the sparse load left alone.
    Game::InputConfig defaults;
    // The error list is reused, which works because the first load left it empty. front() is
    // evaluated only if the assertion fails.
    ASSERT_TRUE(Load(sparse, errors, defaults)) << errors.Lines().front();
    EXPECT_FLOAT_EQ(defaults.crossHair.sensitivity, 100.0f);
    // This default equals the number in the good file, but crossHair is empty here, so 0.6 can
    // only come from the default.
    EXPECT_FLOAT_EQ(defaults.crossHair.screenLimitBottomY, 0.6f);
    EXPECT_EQ(defaults.trajectory.maxDots, 30);
    EXPECT_FLOAT_EQ(defaults.trajectory.dotSpacing, 0.5f);
    EXPECT_FLOAT_EQ(defaults.trajectory.bounceDistance, 10.0f);
}

TEST(LoadInputTest, EachMistakeIsOneLine) {
    // Limits that depend on other fields carry their number in the message. The aim knob reaches
    // 170, half of its size of 340, and a dead zone of exactly 170 is refused because it must be
    // below that. The move knob reaches 120 with this file, so 125 is too much. An areaAnchorMax
    // of [1, 0] is within range, but its y equals that of areaAnchorMin, which leaves an area of
    // no height. dotSpacing is strict too: 0.01 itself fails.
    const GameTest::DataFileCase cases[] = {
        {"missing section", [](json& f) { f.erase("touch"); }, "data/input.json: missing field \"touch\""},
        {"unknown section", [](json& f) { f["gamepad"] = json::object(); }, "data/input.json: unknown field \"gamepad\""},
        {"unknown field", [](json& f) { f["crossHair"]["speed"] = 3; },
         "data/input.json: crossHair: unknown field \"speed\""},
        {"wrong type", [](json& f) { f["trajectory"]["maxDots"] = 2.5; },
         "data/input.json: trajectory.maxDots: must be an integer"},
        {"pair of the wrong length", [](json& f) { f["aimJoystick"]["position"] = json::array({1, 2, 3}); },
         "data/input.json: aimJoystick.position: must be a list of 2 numbers"},
        {"anchor off the parent", [](json& f) { f["aimJoystick"]["anchor"] = json::array({1.5, 0}); },
         "data/input.json: aimJoystick.anchor: must lie between 0 and 1"},
        {"empty touch area", [](json& f) { f["moveJoystick"]["areaAnchorMax"] = json::array({1, 0}); },
         "data/input.json: moveJoystick.areaAnchorMax: must lie above and right of areaAnchorMin"},
        {"zero size", [](json& f) { f["aimJoystick"]["size"] = 0; }, "data/input.json: aimJoystick.size: must be above 0"},
        {"negative dead zone", [](json& f) { f["aimJoystick"]["deadZone"] = -1; },
         "data/input.json: aimJoystick.deadZone: must be 0 or more"},
        {"dead zone past the fixed knob's reach", [](json& f) { f["aimJoystick"]["deadZone"] = 170; },
         "data/input.json: aimJoystick.deadZone: must be below the knob's reach (170)"},
        {"dead zone past the floating knob's reach", [](json& f) { f["moveJoystick"]["deadZone"] = 125; },
         "data/input.json: moveJoystick.deadZone: must be below the knob's reach (120)"},
        {"no output subdivision", [](json& f) { f["moveJoystick"]["outputSubdivision"] = 0; },
         "data/input.json: moveJoystick.outputSubdivision: must be above 0"},
        {"opacity above 1", [](json& f) { f["moveJoystick"]["idleOpacity"] = 1.5; },
         "data/input.json: moveJoystick.idleOpacity: must be between 0 and 1"},
        {"crosshair limit past the edge", [](json& f) { f["crossHair"]["screenLimitTopY"] = 1.2; },
         "data/input.json: crossHair.screenLimitTopY: must be between 0 and 1"},
        {"frozen crosshair", [](json& f) { f["crossHair"]["sensitivity"] = 0; },
         "data/input.json: crossHair.sensitivity: must be above 0"},
        {"no dots", [](json& f) { f["trajectory"]["maxDots"] = 0; }, "data/input.json: trajectory.maxDots: must be 1 or more"},
        {"dots on top of each other", [](json& f) { f["trajectory"]["dotSpacing"] = 0.01; },
         "data/input.json: trajectory.dotSpacing: must be above 0.01"},
        {"no first ray", [](json& f) { f["trajectory"]["maxDistance"] = 0; },
         "data/input.json: trajectory.maxDistance: must be above 0"},
        {"negative bounce", [](json& f) { f["trajectory"]["bounceDistance"] = -2; },
         "data/input.json: trajectory.bounceDistance: must be 0 or more"},
        {"no layers", [](json& f) { f["trajectory"]["layers"] = json::array(); },
         "data/input.json: trajectory.layers: must name at least one layer"},
        {"unknown layer", [](json& f) { f["trajectory"]["layers"][1] = "Walls"; },
         "data/input.json: trajectory.layers[1]: \"Walls\" is not one of Default, Player, Enemy, Shield, Bumper, "
         "KillWall, Ball, GhostBall, Pickup, Projectile"},
    };
    for (const auto& c : cases) {
        // Rules that compare two fields rely on the untouched one keeping its good value, so no
        // edit may survive into the next case.
        json file = GoodFile();
        c.breakIt(file);
        Game::DataErrors errors;
        Game::InputConfig input;
        EXPECT_FALSE(Load(file, errors, input)) << c.name;
        // The unknown layer case spells out the full list of layer names in order, so adding,
        // renaming or reordering a layer changes the expected text.
        EXPECT_EQ(errors.Lines(), std::vector<std::string>{c.expected}) << c.name;
    }
}

TEST(LoadInputTest, ShippedFileLoadsClean) {
    Game::DataErrors errors;
    Game::InputConfig input;
    // Stored first so that the check below can combine the result with the state of the error
    // list, which is only known after the call.
    const bool loaded = Game::LoadInput(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, input);
    // Demands both a true result and no recorded lines. If the load returns false without a line,
    // the message is empty instead of reading the front of an empty list.
    EXPECT_TRUE(loaded && errors.Empty()) << (errors.Empty() ? "" : errors.Lines().front());
}

}  // namespace
