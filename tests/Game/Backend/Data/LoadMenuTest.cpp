/*
 * Checks how menu.json fills MenuSettings: colours, layout, animation, icons drawn from simple
 * shapes, and texts. A small valid document is written to a temporary directory and loaded, first
 * as it stands and then with one mistake at a time. The good load also shows which values fall
 * back to defaults when left out. A further test loads the file from the assets directory and
 * looks for a fixed set of icons in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Backend/Data/LoadMenu.h"
#include "Game/Support/DataFileCase.h"
#include "Game/Support/TempDir.h"

namespace {

using nlohmann::json;

// Several optional values are missing, and the tests use that: texts.endless and the ring's size
// show their defaults, and animation.hoverScale appears only in the case that sets it wrongly.
json GoodFile() {
    return json::parse(R"({
        "palette": {"accent": "#F2C45A", "dim": "#05070DB0", "priceMaxed": "#3D3422"},
        "layout": {"margin": 30, "card": {"size": [700, 800], "position": [0, 100], "fontSize": 60}, "markerSize": 50,
                   "buyButton": [280, 100]},
        "animation": {"popInSeconds": 0.3, "popInStartScale": 0.7, "popInPeakScale": 1.1, "glowTurnSeconds": 8, "glowRays": 4},
        "icons": {"coin": [{"shape": "circle", "colour": "#F2C45A", "size": [0.6, 0.6]},
                           {"shape": "ring", "colour": "#C99A2E", "position": [0, 0.1], "thickness": 0.2, "angle": 45}]},
        "texts": {"maxedPrice": "TOP", "play": "GO"}
    })");
}

// The file lands in a temporary directory, but the loader is told to call it "data", which is why
// the expected lines begin with "data/menu.json".
bool Load(const json& file, Game::DataErrors& errors, Game::MenuSettings& out) {
    GameTest::TempDir dir;
    dir.Write("menu.json", file.dump(2));
    return Game::LoadMenu(dir.Path(), "data", errors, out);
}

TEST(LoadMenuTest, GoodFileGivesTheMenuValues) {
    Game::DataErrors errors;
    Game::MenuSettings menu;
    ASSERT_TRUE(Load(GoodFile(), errors, menu)) << (errors.Empty() ? "" : errors.Lines().front());
    // Colour channels are stored as fractions of 255: the first pair of "#F2C45A" is 0xF2, or 242,
    // giving about 0.95. The checks below read the fourth pair of dim (0xB0, 176) and the second
    // pair of priceMaxed (0x34, 52), so a mix-up in channel order would show.
    EXPECT_FLOAT_EQ(menu.palette.accent.r, 0xF2 / 255.0f);
    EXPECT_FLOAT_EQ(menu.palette.dim.a, 0xB0 / 255.0f);
    EXPECT_FLOAT_EQ(menu.palette.priceMaxed.g, 0x34 / 255.0f);
    EXPECT_EQ(menu.texts.maxedPrice, "TOP");
    EXPECT_EQ(menu.texts.play, "GO");
    EXPECT_EQ(menu.texts.endless, "ENDLESS") << "a text left out keeps its default";
    EXPECT_FLOAT_EQ(menu.layout.margin, 30.0f);
    EXPECT_FLOAT_EQ(menu.layout.card.size.y, 800.0f);
    EXPECT_FLOAT_EQ(menu.layout.card.fontSize, 60.0f);
    EXPECT_FLOAT_EQ(menu.layout.buyButton.x, 280.0f);
    EXPECT_FLOAT_EQ(menu.animation.popInPeakScale, 1.1f);
    EXPECT_EQ(menu.animation.glowRays, 4);
    // This has to stop the test when the count is wrong, since the next line indexes the second
    // shape. Shapes keep their order in the file, so the ring is at 1.
    ASSERT_EQ(menu.icons["coin"].size(), 2u);
    const Game::IconShape& ring = menu.icons["coin"][1];
    EXPECT_EQ(ring.kind, Game::IconShape::Kind::Ring);
    EXPECT_FLOAT_EQ(ring.position.y, 0.1f);
    EXPECT_FLOAT_EQ(ring.thickness, 0.2f);
    EXPECT_FLOAT_EQ(ring.angle, 45.0f);
    // Only the circle gives a size in GoodFile, so this 1.0 is the default and not a value carried
    // over from the shape before it.
    EXPECT_FLOAT_EQ(ring.size.x, 1.0f) << "a shape fills its icon unless sized";
}

TEST(LoadMenuTest, ShippedFileLoadsWithAnIconForEveryBiomeAndUpgrade) {
    Game::DataErrors errors;
    Game::MenuSettings menu;
    ASSERT_TRUE(Game::LoadMenu(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, menu))
        << (errors.Empty() ? "" : errors.Lines().front());
    // The ids are listed by hand and not read from the biome or upgrade data, so an icon for a new
    // biome or upgrade is checked only once its id is added here.
    for (const char* id : {"biome_icon_meadow", "biome_icon_canyon", "biome_icon_frost", "icon_meta_attack",
                           "icon_meta_health", "icon_meta_gold"})
        EXPECT_FALSE(menu.icons[id].empty()) << id;
}

TEST(LoadMenuTest, EachMistakeIsOneLine) {
    // Limits that depend on GoodFile or on how the JSON is built deserve care. A peak scale of 0.5
    // fails against the start scale of 0.7, so lowering that start value to 0.5 would make the
    // case valid. {280} builds a list with one number, not the number itself, and so tests the
    // length check. An empty icon needs json::array(), because plain empty braces would not give a
    // list. The hoverScale case adds a field GoodFile lacks, showing that an optional value is
    // still range-checked when present.
    const GameTest::DataFileCase cases[] = {
        {"a colour by name", [](json& f) { f["palette"]["accent"] = "gold"; },
         "data/menu.json: palette.accent: must be a colour written \"#RRGGBB\" or \"#RRGGBBAA\""},
        {"a flat card", [](json& f) { f["layout"]["card"]["size"] = {700, 0}; },
         "data/menu.json: layout.card.size[1]: must be above 0"},
        {"a size with one number", [](json& f) { f["layout"]["buyButton"] = {280}; },
         "data/menu.json: layout.buyButton: needs 2 numbers"},
        {"a card far off screen", [](json& f) { f["layout"]["card"]["position"] = {0, 9000}; },
         "data/menu.json: layout.card.position[1]: must be at most 4000"},
        {"an unreadable font", [](json& f) { f["layout"]["card"]["fontSize"] = 0; },
         "data/menu.json: layout.card.fontSize: must be above 0"},
        {"a pop-in that takes no time", [](json& f) { f["animation"]["popInSeconds"] = 0; },
         "data/menu.json: animation.popInSeconds: must be above 0"},
        {"a pop-in that shrinks", [](json& f) { f["animation"]["popInPeakScale"] = 0.5; },
         "data/menu.json: animation.popInPeakScale: must be at least popInStartScale"},
        {"a glow that never turns", [](json& f) { f["animation"]["glowTurnSeconds"] = 0; },
         "data/menu.json: animation.glowTurnSeconds: must be above 0"},
        {"a sea of rays", [](json& f) { f["animation"]["glowRays"] = 100; },
         "data/menu.json: animation.glowRays: must be at most 24"},
        {"a hover that hides the button", [](json& f) { f["animation"]["hoverScale"] = 0; },
         "data/menu.json: animation.hoverScale: must be above 0"},
        {"an unknown shape", [](json& f) { f["icons"]["coin"][0]["shape"] = "star"; },
         "data/menu.json: icons.coin[0].shape: \"star\" is not one of \"rectangle\", \"rounded\", \"circle\", \"ring\""},
        {"a shape outside its icon", [](json& f) { f["icons"]["coin"][0]["position"] = {2, 0}; },
         "data/menu.json: icons.coin[0].position[0]: must be at most 1"},
        {"an icon with no shape", [](json& f) { f["icons"]["coin"] = json::array(); },
         "data/menu.json: icons.coin: needs at least one shape"},
        {"an icon that is not a list", [](json& f) { f["icons"]["coin"] = 3; },
         "data/menu.json: icons.coin: must be a list of shapes"},
        {"unknown field", [](json& f) { f["layout"]["cardSize"] = 3; }, "data/menu.json: layout: unknown field \"cardSize\""},
        {"a blank maxed label", [](json& f) { f["texts"]["maxedPrice"] = ""; },
         "data/menu.json: texts.maxedPrice: must not be empty"},
        {"a maxed label that is a number", [](json& f) { f["texts"]["maxedPrice"] = 5; },
         "data/menu.json: texts.maxedPrice: must be a string"},
        {"an unknown text", [](json& f) { f["texts"]["subtitle"] = "X"; }, "data/menu.json: texts: unknown field \"subtitle\""},
        {"a blank start label", [](json& f) { f["texts"]["play"] = ""; }, "data/menu.json: texts.play: must not be empty"},
    };
    for (const auto& c : cases) {
        // Each case breaks its own copy, so exactly one mistake is present when the file is
        // loaded.
        json file = GoodFile();
        c.breakIt(file);
        Game::DataErrors errors;
        Game::MenuSettings menu;
        // The case name is printed on failure, as the loop gives the same source line for each
        // case.
        EXPECT_FALSE(Load(file, errors, menu)) << c.name;
        EXPECT_EQ(errors.Lines(), std::vector<std::string>{c.expected}) << c.name;
    }
}

}  // namespace
