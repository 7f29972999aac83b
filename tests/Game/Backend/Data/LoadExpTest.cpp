/*
 * Checks the loader of the experience pickup settings with one good file and a table of single
 * mistakes. Both tests use a helper that saves the JSON to a temporary directory and loads it from
 * there. Failed loads must return false and leave exactly one error line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Backend/Data/LoadExp.h"
#include "Game/Support/DataFileCase.h"
#include "Game/Support/TempDir.h"

namespace {

using nlohmann::json;

// Values sit well inside their limits, so each case can push one of them over the edge without
// upsetting another.
json GoodFile() {
    return json::parse(R"({"poolAmount": 40, "flySpeed": 10, "moveDirection": [0, 0, -1], "moveMultiplier": 0.25,
                           "spawnJitter": 0.4, "triggerRadius": 0.35,
                           "look": {"size": 0.3, "hoverHeight": 0.35, "spinSpeed": 120, "color": "#6CFFD2",
                                    "glow": "#20B88C"}})");
}

// The file name must be exp.json, since the loader receives only the directory; the same name then
// appears in the error lines.
bool Load(const json& file, Game::DataErrors& errors, Game::ExpSettings& out) {
    GameTest::TempDir dir;
    dir.Write("exp.json", file.dump(2));
    return Game::LoadExp(dir.Path(), "data", errors, out);
}

TEST(LoadExpTest, GoodFileGivesThePickupValues) {
    Game::DataErrors errors;
    Game::ExpSettings exp;
    ASSERT_TRUE(Load(GoodFile(), errors, exp));
    EXPECT_EQ(exp.poolAmount, 40);
    EXPECT_FLOAT_EQ(exp.flySpeed, 10.0f);
    // Exact vector equality is fine here, since 0 and -1 have no rounding error.
    EXPECT_EQ(exp.moveDirection, Engine::Vector3(0, 0, -1));
    EXPECT_FLOAT_EQ(exp.moveMultiplier, 0.25f);
    EXPECT_FLOAT_EQ(exp.spawnJitter, 0.4f);
    // The file nests the colours under "look", but the settings hold glow directly. Its green pair
    // B8 is 184, and 184 / 255 is about 0.722.
    EXPECT_NEAR(exp.glow.g, 0xB8 / 255.0f, 1e-6f);
}

TEST(LoadExpTest, EachMistakeIsOneLine) {
    // The boundaries differ by field: flySpeed, triggerRadius and look.size refuse 0, while
    // moveMultiplier and spawnJitter accept 0 and fail only when negative. A poolAmount of 0 and
    // an absent one give different messages, because the field is required. The braces {0, -1}
    // become a JSON array of two numbers, one short of the three a direction needs.
    const GameTest::DataFileCase cases[] = {
        {"empty pool", [](json& f) { f["poolAmount"] = 0; }, "data/exp.json: poolAmount: must be 1 or more"},
        {"no pool size", [](json& f) { f.erase("poolAmount"); }, "data/exp.json: missing field \"poolAmount\""},
        {"pickups that never arrive", [](json& f) { f["flySpeed"] = 0; }, "data/exp.json: flySpeed: must be above 0"},
        {"drift in two axes", [](json& f) { f["moveDirection"] = {0, -1}; },
         "data/exp.json: moveDirection: must be three numbers [x, y, z]"},
        {"drift backwards", [](json& f) { f["moveMultiplier"] = -0.25; }, "data/exp.json: moveMultiplier: must be 0 or more"},
        {"negative spread", [](json& f) { f["spawnJitter"] = -1; }, "data/exp.json: spawnJitter: must be 0 or more"},
        {"trigger of no size", [](json& f) { f["triggerRadius"] = 0; }, "data/exp.json: triggerRadius: must be above 0"},
        {"invisible gem", [](json& f) { f["look"]["size"] = 0; }, "data/exp.json: look.size: must be above 0"},
        {"bad colour", [](json& f) { f["look"]["color"] = "teal"; },
         "data/exp.json: look.color: \"teal\" is not a colour (#RRGGBB or #RRGGBBAA)"},
        {"unknown field", [](json& f) { f["value"] = 5; }, "data/exp.json: unknown field \"value\""},
    };
    for (const auto& c : cases) {
        // Parsed anew on each pass, so an erased field is back for the next case.
        json file = GoodFile();
        c.breakIt(file);
        Game::DataErrors errors;
        Game::ExpSettings exp;
        EXPECT_FALSE(Load(file, errors, exp)) << c.name;
        // The expected text is wrapped in a one-element vector, so both the number of lines and
        // their wording are compared.
        EXPECT_EQ(errors.Lines(), std::vector<std::string>{c.expected}) << c.name;
    }
}

}  // namespace
