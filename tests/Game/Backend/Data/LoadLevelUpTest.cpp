/*
 * Checks how levelup.json becomes LevelUpSettings and how a broken file is reported. The hand-made
 * cases start from one small valid document, write it to a temporary directory and load it from
 * disk through the real loader. The mistake cases change one thing in that document and compare
 * the complete list of error lines, so both the wording and the absence of follow-up errors are
 * pinned. One more test loads the file from the assets directory and matches its icons against
 * perks.json.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Backend/Data/LoadLevelUp.h"
#include <fstream>
#include "Game/Support/DataFileCase.h"
#include "Game/Support/TempDir.h"

namespace {

using nlohmann::json;

// texts.iconLevel is left out here, and the first test relies on that to see a default survive.
// The document has to stay valid: a mistake added here would show up as an extra line in the cases
// below.
json GoodFile() {
    return json::parse(R"({
        "palette": {"badge": "#9EE05C", "dim": "#05080FB8"},
        "layout": {"cardSize": [900, 340], "cardGap": 30, "reroll": {"size": [600, 130], "position": [0, -680], "fontSize": 50}},
        "texts": {"cardLevel": " Level {0}", "maxLevel": "MAX", "resume": "GO ON"},
        "animation": {"popInSeconds": 0.3, "popInStartScale": 0.7, "popInPeakScale": 1.1},
        "shieldSeconds": 2,
        "icons": {"perk_a": [{"shape": "circle", "colour": "#F2C45A", "size": [0.6, 0.6]}]}
    })");
}

// The "data" argument only names the directory in error lines, giving "data/levelup.json: ...",
// while the file is read from the temporary directory. That keeps the expected texts the same
// whatever path the temporary directory gets.
bool Load(const json& file, Game::DataErrors& errors, Game::LevelUpSettings& out) {
    GameTest::TempDir dir;
    dir.Write("levelup.json", file.dump(2));
    return Game::LoadLevelUp(dir.Path(), "data", errors, out);
}

TEST(LoadLevelUpTest, GoodFileGivesTheScreenValues) {
    Game::DataErrors errors;
    Game::LevelUpSettings settings;
    ASSERT_TRUE(Load(GoodFile(), errors, settings)) << (errors.Empty() ? "" : errors.Lines().front());
    // The fourth hex pair of "#05080FB8" is the alpha: 0xB8 is 184, and 184 / 255 is about 0.72.
    EXPECT_FLOAT_EQ(settings.palette.dim.a, 0xB8 / 255.0f);
    EXPECT_FLOAT_EQ(settings.layout.cardSize.y, 340.0f);
    EXPECT_FLOAT_EQ(settings.layout.cardGap, 30.0f);
    EXPECT_FLOAT_EQ(settings.layout.reroll.position.y, -680.0f);
    EXPECT_EQ(settings.texts.cardLevel, " Level {0}");
    EXPECT_EQ(settings.texts.maxLevel, "MAX");
    EXPECT_EQ(settings.texts.iconLevel, "Lv. {0}") << "a text left out keeps its default";
    EXPECT_FLOAT_EQ(settings.animation.popInPeakScale, 1.1f);
    EXPECT_FLOAT_EQ(settings.shieldSeconds, 2.0f);
    ASSERT_EQ(settings.icons["perk_a"].size(), 1u);
}

TEST(LoadLevelUpTest, ShippedFileHasAnIconForEveryPerk) {
    const auto dataDir = std::filesystem::path(LB_ASSETS_DIR) / "data";
    Game::DataErrors errors;
    Game::LevelUpSettings settings;
    ASSERT_TRUE(Game::LoadLevelUp(dataDir, "assets/data", errors, settings)) << (errors.Empty() ? "" : errors.Lines().front());
    EXPECT_FLOAT_EQ(settings.shieldSeconds, 1.5f);
    // A perks.json that cannot be opened or parsed makes json::parse throw, which fails the test
    // instead of leaving the loop with nothing to check.
    const json perks = json::parse(std::ifstream(dataDir / "perks.json"));
    for (const json& perk : perks["perks"]) {
        const std::string icon = perk["icon"];
        EXPECT_FALSE(settings.icons[icon].empty()) << icon;
    }
}

TEST(LoadLevelUpTest, EachMistakeIsOneLine) {
    // Paths count list entries from 0, so cardSize {900, 0} is reported at [1], the second number.
    // Some cases lean on values in GoodFile: a peak scale of 0.5 is wrong only because
    // popInStartScale is 0.7 there.
    const GameTest::DataFileCase cases[] = {
        {"a colour by name", [](json& f) { f["palette"]["badge"] = "green"; },
         "data/levelup.json: palette.badge: must be a colour written \"#RRGGBB\" or \"#RRGGBBAA\""},
        {"a flat card", [](json& f) { f["layout"]["cardSize"] = {900, 0}; },
         "data/levelup.json: layout.cardSize[1]: must be above 0"},
        {"a reroll far off screen", [](json& f) { f["layout"]["reroll"]["position"] = {0, -9000}; },
         "data/levelup.json: layout.reroll.position[1]: must be -4000 or more"},
        {"a level with no place for the number", [](json& f) { f["texts"]["cardLevel"] = " Lv."; },
         "data/levelup.json: texts.cardLevel: must contain {0}"},
        {"a pop-in that shrinks", [](json& f) { f["animation"]["popInPeakScale"] = 0.5; },
         "data/levelup.json: animation.popInPeakScale: must be at least popInStartScale"},
        {"a shield for the whole level", [](json& f) { f["shieldSeconds"] = 60; },
         "data/levelup.json: shieldSeconds: must be at most 10"},
        {"a text that is a number", [](json& f) { f["texts"]["resume"] = 3; },
         "data/levelup.json: texts.resume: must be a string"},
        {"an icon with no shape", [](json& f) { f["icons"]["perk_a"] = json::array(); },
         "data/levelup.json: icons.perk_a: needs at least one shape"},
        {"unknown field", [](json& f) { f["layout"]["cardWidth"] = 3; },
         "data/levelup.json: layout: unknown field \"cardWidth\""},
    };
    for (const auto& c : cases) {
        // A fresh copy per case keeps one case's mistake from leaking into the next.
        json file = GoodFile();
        c.breakIt(file);
        Game::DataErrors errors;
        Game::LevelUpSettings settings;
        EXPECT_FALSE(Load(file, errors, settings)) << c.name;
        EXPECT_EQ(errors.Lines(), std::vector<std::string>{c.expected}) << c.name;
    }
}

}  // namespace
