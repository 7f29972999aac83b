/*
 * Checks the biome loader by writing JSON to a temporary directory, loading it into a fresh
 * database and comparing the result. The fixture first fills a level database, because the biomes
 * name levels by id and the loader looks those ids up there. One test reads a good file back value
 * by value. The other breaks a copy of that file in one place at a time and expects a failed load
 * with exactly one error line.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Backend/Data/LoadBiomes.h"
#include "Game/Support/DataFileCase.h"
#include "Game/Support/LevelBuilders.h"
#include "Game/Support/TempDir.h"

namespace {

using nlohmann::json;

// The ids l1, l2 and l3 must match the levels the fixture registers, or even the untouched file
// fails to load. The first biome sets templateLength and four props colours, while the second
// leaves both out so that the fallbacks can be tested. The error cases edit this data by index, so
// reordering biomes or list entries changes what they break.
json GoodFile() {
    return json::parse(R"({"biomes": [
        { "id": "meadow", "name": "Sunny Meadow", "icon": "i_m", "templateLength": 12, "environment": ["m_a", "m_b"],
          "look": { "ground": "#6FAF5B", "lane": "#8CCB6E", "laneBorder": "#4E7F3E", "sky": "#9ED8F5", "fog": "#CFEFFF",
                    "accent": "#FFD84A80", "props": ["#3E8F3A", "#5FB548", "#7A5230", "#FF7EB6"] },
          "levels": ["l1", "l2"] },
        { "id": "frost", "name": "Frost Peaks", "icon": "i_f", "environment": ["f_a"],
          "look": { "ground": "#FFFFFF", "lane": "#FFFFFF", "laneBorder": "#FFFFFF", "sky": "#FFFFFF", "fog": "#FFFFFF",
                    "accent": "#FFFFFF" },
          "levels": ["l3"] }
    ]})");
}

class LoadBiomesTest : public ::testing::Test {
protected:
    // Runs after enemy and levels are constructed, and gtest builds a new fixture for each test,
    // so no test sees another's levels.
    LoadBiomesTest() {
        for (const char* id : {"l1", "l2", "l3"}) {
            auto level = GameTest::MakeLevel(enemy, 2);
            // The id is set before Add so that the level is already findable under the name the
            // JSON uses.
            level->SetId(id);
            levels.Add(level);
        }
    }
    // Goes through a real file, so parsing is covered as well as validation. The second argument,
    // "data", is only the label that starts the error lines, as in "data/biomes.json: ..."; the
    // directory actually read is the temporary one.
    bool Load(const json& file, Game::DataErrors& errors, Game::BiomeDatabase& out) {
        GameTest::TempDir dir;
        dir.Write("biomes.json", file.dump(2));
        return Game::LoadBiomes(dir.Path(), "data", errors, levels, out);
    }
    // Members are built in declaration order and destroyed in reverse, so the enemy outlives the
    // levels made from it.
    Game::EnemyDescriptor enemy{"walker", 5, 1};
    Game::LevelDatabase levels;
};

TEST_F(LoadBiomesTest, GoodFileLoadsBiomesInOrderWithTheirLevelsAndLook) {
    Game::DataErrors errors;
    Game::BiomeDatabase biomes;
    // The streamed message is evaluated only when the assertion fails, so indexing the first error
    // line does no harm after a good load.
    ASSERT_TRUE(Load(GoodFile(), errors, biomes)) << errors.Lines()[0];
    ASSERT_EQ(biomes.BiomeCount(), 2);
    const auto& meadow = biomes.GetBiomeSetting(0);
    EXPECT_EQ(meadow.biomeName, "Sunny Meadow");
    EXPECT_EQ(meadow.biomeIcon, "i_m");
    EXPECT_FLOAT_EQ(meadow.templateLength, 12.0f);
    EXPECT_EQ(meadow.enviroTemplates, (std::vector<std::string>{"m_a", "m_b"}));
    EXPECT_EQ(meadow.maxLevel(), 2);
    // Compares addresses: the biome must share the level object held by the database, not own an
    // equal copy.
    EXPECT_EQ(meadow.levels[1].get(), levels.FindById("l2").get());
    // Colour channels are hex bytes scaled to 0..1: 0x6F is 111, and 111 / 255 is about 0.435.
    EXPECT_NEAR(meadow.look.ground.r, 0x6F / 255.0f, 1e-6f);
    // The accent has eight digits, so its last pair, 80, is the alpha: 128 / 255, about 0.502.
    EXPECT_NEAR(meadow.look.accent.a, 0x80 / 255.0f, 1e-6f);
    EXPECT_EQ(biomes.GetBiomeName(1), "Frost Peaks");
    EXPECT_FLOAT_EQ(biomes.GetBiomeSetting(1).templateLength, 10.0f);  // left out: the default
    EXPECT_NEAR(meadow.look.props[3].r, 0xFF / 255.0f, 1e-6f);
    // Prop 2 is "#7A5230"; its middle pair 52 gives green 82 / 255, about 0.322.
    EXPECT_NEAR(meadow.look.props[2].g, 0x52 / 255.0f, 1e-6f);
    // Without scenery colours of its own a biome dresses its props in its field colours.
    const auto& frost = biomes.GetBiomeSetting(1).look;
    EXPECT_EQ(frost.props[0].r, frost.laneBorder.r);
}

TEST_F(LoadBiomesTest, EachMistakeIsOneLine) {
    // Error lines locate a biome by index and id, and the cases append the field path to this
    // prefix. The duplicate id case can't use it, since there the fault is reported at biomes[1],
    // which by then also carries the id "meadow".
    const std::string meadow = "data/biomes.json: biomes[0] \"meadow\"";
    // Each entry holds a case name, an edit to the good file and the full error text expected. The
    // edits cover ids that don't resolve, lists that are empty or of the wrong length, and fields
    // that are absent, unknown or of the wrong type.
    const GameTest::DataFileCase cases[] = {
        {"unknown level", [](json& f) { f["biomes"][0]["levels"][1] = "l9"; }, meadow + ".levels[1]: unknown level \"l9\""},
        {"biome without levels", [](json& f) { f["biomes"][0]["levels"] = json::array(); },
         meadow + ".levels: must name at least one level"},
        {"no biomes", [](json& f) { f["biomes"] = json::array(); }, "data/biomes.json: biomes: must hold at least one biome"},
        {"duplicate id", [](json& f) { f["biomes"][1]["id"] = "meadow"; },
         "data/biomes.json: biomes[1] \"meadow\": duplicate biome id \"meadow\" (first at biomes[0] \"meadow\")"},
        {"bad colour", [](json& f) { f["biomes"][0]["look"]["sky"] = "#12"; },
         meadow + ".look.sky: \"#12\" is not a colour (#RRGGBB or #RRGGBBAA)"},
        {"missing colour", [](json& f) { f["biomes"][0]["look"].erase("fog"); }, meadow + ".look: missing field \"fog\""},
        {"unknown look field", [](json& f) { f["biomes"][0]["look"]["water"] = "#000000"; },
         meadow + ".look: unknown field \"water\""},
        {"missing name", [](json& f) { f["biomes"][0].erase("name"); }, meadow + ": missing field \"name\""},
        {"unknown field", [](json& f) { f["biomes"][0]["music"] = "m"; }, meadow + ": unknown field \"music\""},
        {"wrong type", [](json& f) { f["biomes"][0]["templateLength"] = "long"; }, meadow + ".templateLength: must be a number"},
        {"three scenery colours", [](json& f) { f["biomes"][0]["look"]["props"].erase(3); },
         meadow + ".look.props: must list 4 colours"},
        {"bad scenery colour", [](json& f) { f["biomes"][0]["look"]["props"][1] = "green"; },
         meadow + ".look.props[1]: \"green\" is not a colour (#RRGGBB or #RRGGBBAA)"},
        {"no environment", [](json& f) { f["biomes"][0]["environment"] = json::array(); },
         meadow + ".environment: must name at least one environment piece"},
    };
    for (const auto& c : cases) {
        // A new copy for each case keeps one edit from leaking into the next.
        json file = GoodFile();
        c.breakIt(file);
        Game::DataErrors errors;
        Game::BiomeDatabase biomes;
        EXPECT_FALSE(Load(file, errors, biomes)) << c.name;
        // Compares the whole list, so a second follow-up error fails the case just as a wrong
        // message does.
        EXPECT_EQ(errors.Lines(), std::vector<std::string>{c.expected}) << c.name;
    }
}

}  // namespace
