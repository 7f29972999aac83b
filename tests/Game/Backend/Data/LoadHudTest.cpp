/*
 * Checks the loader of the HUD settings: health bars, floating texts, palette and damage flash. A
 * good file written to a temporary directory must come back with its values, and the shipped asset
 * must load as it is. A table of edits then breaks the good file one field at a time, and each
 * edit must yield a failed load with one exact error line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Backend/Data/LoadHud.h"
#include "Game/Support/DataFileCase.h"
#include "Game/Support/TempDir.h"

namespace {

using nlohmann::json;

// The palette lists just two colours and still has to load, so a palette may be partial. One has
// eight digits and the other six, which covers colours with and without alpha.
json GoodFile() {
    return json::parse(R"({
        "healthBars": {"poolSize": 40, "enemyOffset": [0, 1.5, 0], "playerOffset": [0, 2, 0], "size": [150, 26],
                       "fontSize": 24, "showSeconds": 0.1, "hideDelay": 1, "hideSeconds": 0.1},
        "floatingTexts": {"poolSize": 20, "offset": [0, 30, 0], "displayTime": 0.3, "fadeTime": 0.2, "rise": 10,
                          "fontSize": 44},
        "palette": {"panel": "#10131EC8", "health": "#E5484D"},
        "damageFlashSeconds": 3})");
}

// Stores the edited JSON under the name the loader looks for, and passes "data" as the prefix for
// messages in place of the temporary path.
bool Load(const json& file, Game::DataErrors& errors, Game::HudSettings& out) {
    GameTest::TempDir dir;
    dir.Write("hud.json", file.dump(2));
    return Game::LoadHud(dir.Path(), "data", errors, out);
}

TEST(LoadHudTest, GoodFileGivesTheHudValues) {
    Game::DataErrors errors;
    Game::HudSettings hud;
    // The load is asserted because after a failure the checks below would only report misleading
    // values.
    ASSERT_TRUE(Load(GoodFile(), errors, hud)) << (errors.Empty() ? "" : errors.Lines().front());
    EXPECT_EQ(hud.healthBars.poolSize, 40);
    EXPECT_FLOAT_EQ(hud.healthBars.enemyOffset.y, 1.5f);
    EXPECT_FLOAT_EQ(hud.floatingTexts.displayTime, 0.3f);
    EXPECT_FLOAT_EQ(hud.floatingTexts.rise, 10.0f);
    // Red is the first pair of "#E5484D": 0xE5 is 229, so 229 / 255, about 0.898.
    EXPECT_FLOAT_EQ(hud.palette.health.r, 0xE5 / 255.0f);
    // Alpha is the fourth pair of "#10131EC8": 0xC8 is 200, so 200 / 255, about 0.784.
    EXPECT_FLOAT_EQ(hud.palette.panel.a, 0xC8 / 255.0f);
}

TEST(LoadHudTest, ShippedFileLoads) {
    Game::DataErrors errors;
    Game::HudSettings hud;
    // Reads the asset itself, with "assets/data" as the label, so an error line points to the file
    // in the source tree. Only success is checked, which leaves the shipped values free to be
    // tuned.
    EXPECT_TRUE(Game::LoadHud(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, hud))
        << (errors.Empty() ? "" : errors.Lines().front());
}

TEST(LoadHudTest, EachMistakeIsOneLine) {
    // Pool sizes are bounded on both sides, 1 to 500, and both ends are tried. A single zero side
    // is enough to refuse the bar size {150, 0}. hideDelay may be 0, but fadeTime and
    // damageFlashSeconds may not. "#10131G" has the right length for #RRGGBB, so only a check of
    // each digit can catch the G; "red" fails on its form.
    const GameTest::DataFileCase cases[] = {
        {"no bars at all", [](json& f) { f["healthBars"]["poolSize"] = 0; },
         "data/hud.json: healthBars.poolSize: must be 1 to 500"},
        {"a runaway pool", [](json& f) { f["floatingTexts"]["poolSize"] = 100000; },
         "data/hud.json: floatingTexts.poolSize: must be 1 to 500"},
        {"an offset with two numbers", [](json& f) { f["healthBars"]["enemyOffset"] = {0, 1}; },
         "data/hud.json: healthBars.enemyOffset: needs 3 numbers"},
        {"a flat bar", [](json& f) { f["healthBars"]["size"] = {150, 0}; }, "data/hud.json: healthBars.size: must be above 0"},
        {"a negative hide delay", [](json& f) { f["healthBars"]["hideDelay"] = -1; },
         "data/hud.json: healthBars.hideDelay: must be 0 or more"},
        {"a fade that takes no time", [](json& f) { f["floatingTexts"]["fadeTime"] = 0; },
         "data/hud.json: floatingTexts.fadeTime: must be above 0"},
        {"an unreadable size", [](json& f) { f["floatingTexts"]["fontSize"] = -2; },
         "data/hud.json: floatingTexts.fontSize: must be above 0"},
        {"a flash that never fades", [](json& f) { f["damageFlashSeconds"] = 0; },
         "data/hud.json: damageFlashSeconds: must be above 0"},
        {"a colour by name", [](json& f) { f["palette"]["health"] = "red"; },
         "data/hud.json: palette.health: must be a colour written \"#RRGGBB\" or \"#RRGGBBAA\""},
        {"a colour with a stray digit", [](json& f) { f["palette"]["panel"] = "#10131G"; },
         "data/hud.json: palette.panel: must be a colour written \"#RRGGBB\" or \"#RRGGBBAA\""},
        {"unknown field", [](json& f) { f["healthBars"]["pool"] = 3; }, "data/hud.json: healthBars: unknown field \"pool\""},
    };
    for (const auto& c : cases) {
        json file = GoodFile();
        // Each edit assumes the sections of the good file exist; indexing a missing key on a
        // mutable json object would create it instead of failing.
        c.breakIt(file);
        Game::DataErrors errors;
        Game::HudSettings hud;
        // The return value is checked apart from the error list, since a loader could record a
        // line and still report success.
        EXPECT_FALSE(Load(file, errors, hud)) << c.name;
        EXPECT_EQ(errors.Lines(), std::vector<std::string>{c.expected}) << c.name;
    }
}

}  // namespace
