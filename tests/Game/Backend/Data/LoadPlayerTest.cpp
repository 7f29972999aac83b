/*
 * Checks how player.json fills PlayerConfig, from the avatar, controls and gun to the balls, the
 * mode menu and the impact delay. The first test loads a full document and then a sparse one, to
 * separate values read from the file from built-in defaults. The second breaks the full document
 * in one place per case and expects a single error line. Several of those cases test one value
 * against another, some across sections, so the numbers in the shared document matter to them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/Backend/Data/LoadPlayer.h"
#include "Game/Support/DataFileCase.h"
#include "Game/Support/TempDir.h"

namespace {

using nlohmann::json;

// The values checked against defaults differ from them, for example a rotationSpeed of 18 against
// 20 and "Touch" against Drag. A loader that ignored the file would therefore fail the first test;
// keep that difference when editing.
json GoodFile() {
    return json::parse(R"({
        "avatar": { "rotationSpeed": 18, "minimalAngle": 70, "leftMargin": -3, "rightMargin": 3, "downMargin": 0.5,
                    "showOverHpBar": false, "directionCurve": [[0, 0], [1, 0.8]], "radius": 0.4, "height": 1.2,
                    "mass": 50, "bodyColor": "#112233", "headColor": "#445566", "gunColor": "#778899",
                    "shieldColor": "#6FB6FF5A", "shieldRadius": 0.9 },
        "control": { "defaultControlType": "Touch", "dragSensitivity": 0.2 },
        "gun": { "bulletSpeed": 10, "shootingDelay": 0.2, "muzzleHeight": 0.6, "muzzleForward": 0.5, "colliderRadius": 0.25 },
        "balls": { "radius": 0.12, "trailTime": 0.3, "trailWidth": 0.2, "ghostTriggerRadius": 0.35 },
        "modeMenu": { "anchor": [0, 1], "position": [90, -300], "toggleSize": 110, "optionSize": [300, 90], "fontSize": 36 },
        "impactDelay": 0.6
    })");
}

// The name "data" goes into the error lines only; the file itself is read from the temporary
// directory.
bool Load(const json& file, Game::DataErrors& errors, Game::PlayerConfig& out) {
    GameTest::TempDir dir;
    dir.Write("player.json", file.dump(2));
    return Game::LoadPlayer(dir.Path(), "data", errors, out);
}

TEST(LoadPlayerTest, GoodFileLoadsEveryValueAndLeftOutFieldsKeepTheirDefaults) {
    Game::DataErrors errors;
    Game::PlayerConfig player;
    ASSERT_TRUE(Load(GoodFile(), errors, player)) << errors.Lines().front();
    EXPECT_FLOAT_EQ(player.avatar.rotationSpeed, 18.0f);
    EXPECT_FLOAT_EQ(player.avatar.minimalAngle, 70.0f);
    EXPECT_FLOAT_EQ(player.avatar.leftMargin, -3.0f);
    EXPECT_FALSE(player.avatar.showOverHpBar);
    // The size must be settled before the second point is indexed below, so a wrong count ends the
    // test here.
    ASSERT_EQ(player.avatar.directionCurve.size(), 2u);
    EXPECT_FLOAT_EQ(player.avatar.directionCurve[1].y, 0.8f);
    // Each pair of hex digits is one byte, so "#112233" must equal the colour built from 0x11,
    // 0x22 and 0x33.
    EXPECT_EQ(player.avatar.bodyColor, Engine::Color::FromBytes(0x11, 0x22, 0x33));
    EXPECT_EQ(player.control.defaultControlType, Game::ControlType::Touch);
    EXPECT_FLOAT_EQ(player.control.dragSensitivity, 0.2f);
    EXPECT_FLOAT_EQ(player.gun.bulletSpeed, 10.0f);
    EXPECT_FLOAT_EQ(player.gun.shootingDelay, 0.2f);
    EXPECT_FLOAT_EQ(player.balls.ghostTriggerRadius, 0.35f);
    EXPECT_EQ(player.modeMenu.optionSize, Engine::Vector2(300.0f, 90.0f));
    EXPECT_FLOAT_EQ(player.impactDelay, 0.6f);

    // The second half empties three sections instead of removing them, because a section such as
    // "gun" is required even when its fields are optional. impactDelay is a plain value and may be
    // left out altogether.
    json sparse = GoodFile();
    sparse["avatar"] = json::object();
    sparse["gun"] = json::object();
    sparse["control"] = json::object();
    sparse.erase("impactDelay");
    // A new config is needed here: the one above already holds values from the file, and they
    // could hide a default that was never set.
    Game::PlayerConfig defaults;
    ASSERT_TRUE(Load(sparse, errors, defaults)) << errors.Lines().front();
    EXPECT_FLOAT_EQ(defaults.avatar.rotationSpeed, 20.0f);
    EXPECT_FLOAT_EQ(defaults.avatar.minimalAngle, 80.0f);
    EXPECT_FLOAT_EQ(defaults.gun.bulletSpeed, 12.0f);
    EXPECT_FLOAT_EQ(defaults.gun.shootingDelay, 0.15f);
    EXPECT_FLOAT_EQ(defaults.control.dragSensitivity, 0.1f);
    EXPECT_EQ(defaults.control.defaultControlType, Game::ControlType::Drag);
    EXPECT_FLOAT_EQ(defaults.impactDelay, 0.75f);
}

TEST(LoadPlayerTest, EachMistakeIsOneLine) {
    // Where values are compared, GoodFile supplies the other side: rightMargin -4 is below
    // leftMargin -3, height 0.5 is under twice the radius of 0.4, shieldRadius 0.3 is inside that
    // radius, and muzzleHeight 0.05 is under the balls' 0.12. The curve repeats x = 0.5, so an
    // equal x is refused as well as a falling one, and the later point is blamed. Removing "gun"
    // must give only the missing field line, with no second complaint about its muzzle.
    const GameTest::DataFileCase cases[] = {
        {"missing section", [](json& f) { f.erase("gun"); }, "data/player.json: missing field \"gun\""},
        {"unknown section", [](json& f) { f["camera"] = json::object(); }, "data/player.json: unknown field \"camera\""},
        {"unknown field", [](json& f) { f["avatar"]["speed"] = 3; }, "data/player.json: avatar: unknown field \"speed\""},
        {"no turning", [](json& f) { f["avatar"]["rotationSpeed"] = 0; },
         "data/player.json: avatar.rotationSpeed: must be above 0"},
        {"a cone wider than all round", [](json& f) { f["avatar"]["minimalAngle"] = 200; },
         "data/player.json: avatar.minimalAngle: must be above 0 and at most 180"},
        {"margins the wrong way round", [](json& f) { f["avatar"]["rightMargin"] = -4; },
         "data/player.json: avatar.rightMargin: must be above leftMargin"},
        {"curve going back", [](json& f) { f["avatar"]["directionCurve"] = json::parse("[[0, 0], [0.5, 1], [0.5, 0]]"); },
         "data/player.json: avatar.directionCurve[2]: x must rise from point to point"},
        {"curve point not a pair", [](json& f) { f["avatar"]["directionCurve"] = json::parse("[[0, 0], [1]]"); },
         "data/player.json: avatar.directionCurve[1]: must be a list of 2 numbers"},
        {"flat avatar", [](json& f) { f["avatar"]["height"] = 0.5; },
         "data/player.json: avatar.height: must be at least twice the radius"},
        {"not a colour", [](json& f) { f["avatar"]["bodyColor"] = "blue"; },
         "data/player.json: avatar.bodyColor: \"blue\" is not a colour (#RRGGBB or #RRGGBBAA)"},
        {"shield inside the avatar", [](json& f) { f["avatar"]["shieldRadius"] = 0.3; },
         "data/player.json: avatar.shieldRadius: must be above the avatar's radius"},
        {"unknown scheme", [](json& f) { f["control"]["defaultControlType"] = "Gamepad"; },
         "data/player.json: control.defaultControlType: \"Gamepad\" is not one of Joystick, Touch, Drag, DragCrosshair"},
        {"no drag", [](json& f) { f["control"]["dragSensitivity"] = 0; },
         "data/player.json: control.dragSensitivity: must be above 0"},
        {"a gun that never waits", [](json& f) { f["gun"]["shootingDelay"] = 0; },
         "data/player.json: gun.shootingDelay: must be above 0"},
        {"wrong type", [](json& f) { f["gun"]["bulletSpeed"] = "fast"; }, "data/player.json: gun.bulletSpeed: must be a number"},
        {"muzzle in the floor", [](json& f) { f["gun"]["muzzleHeight"] = 0.05; },
         "data/player.json: gun.muzzleHeight: must be at least the balls' radius"},
        {"negative trail", [](json& f) { f["balls"]["trailTime"] = -1; }, "data/player.json: balls.trailTime: must be 0 or more"},
        {"menu off the screen", [](json& f) { f["modeMenu"]["anchor"] = json::array({2, 1}); },
         "data/player.json: modeMenu.anchor: must lie between 0 and 1"},
        {"negative impact delay", [](json& f) { f["impactDelay"] = -0.1; }, "data/player.json: impactDelay: must be 0 or more"},
    };
    for (const auto& c : cases) {
        // Adds the case name to any failure until the end of this pass through the loop, so the
        // checks below need not print it themselves.
        SCOPED_TRACE(c.name);
        json file = GoodFile();
        c.breakIt(file);
        Game::DataErrors errors;
        Game::PlayerConfig player;
        EXPECT_FALSE(Load(file, errors, player));
        // This stops the test when the count is not one, as the next line reads the first entry.
        // The stop ends the whole loop, so cases after the failing one are not run.
        ASSERT_EQ(errors.Lines().size(), 1u) << (errors.Empty() ? "" : errors.Lines().front());
        EXPECT_EQ(errors.Lines().front(), c.expected);
    }
}

}  // namespace
