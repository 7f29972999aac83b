/*
 * Loads a full copy of the game's data directory after damaging it, and checks that GameData::Load
 * fails with the exact error lines expected. The fixture copies the data into a temporary
 * directory, a test edits files there through Change or Replace, and Load then gathers problems in
 * the shared errors member. That member is not cleared by Load, so a test that loads more than
 * once assigns a fresh DataErrors in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Backend/Data/GameData.h"
#include "Game/Support/TempDir.h"

namespace {

using nlohmann::json;

// A copy of the shipped data with one file changed; what loading all of it reports.
class GameDataLoadTest : public ::testing::Test {
public:
    GameDataLoadTest() { std::filesystem::copy(std::filesystem::path(LB_ASSETS_DIR) / "data", dir.Path()); }
    // Reads the file from the temporary copy, so it includes edits made earlier in the same test.
    // These helpers are public and const because the case lambdas reach the fixture through a
    // const reference to this base class, which does not give a derived test access to protected
    // members.
    json Shipped(const std::string& file) const { return json::parse(std::ifstream(dir.Path() / file)); }
    void Replace(const std::string& file, const std::string& text) const { dir.Write(file, text); }
    void Change(const std::string& file, const std::function<void(json&)>& change) const {
        json data = Shipped(file);
        change(data);
        Replace(file, data.dump(1));
    }

protected:
    // The loaded data is thrown away, as the tests here look at the result and the errors alone.
    // The text "data" is the prefix seen in the messages, not the place read from.
    bool Load() {
        Game::GameData data;
        return Game::GameData::Load(dir.Path(), "data", errors, data);
    }

    GameTest::TempDir dir;
    Game::DataErrors errors;
};

// Inputs that crashed, narrowed or flooded before; each is one line now.
TEST_F(GameDataLoadTest, HostileValuesAreOneLineEach) {
    // Every row must leave exactly one problem in the whole data set, so an edit may not upset a
    // second rule or another file that refers to the changed entry. The attacks row with a doubled
    // field, for instance, still defines both turret_shell and heavy_shell.
    const struct {
        const char* name;
        std::function<void(const GameDataLoadTest&)> breakIt;
        std::string expected;
    } cases[] = {
        {"number beyond a double (aborted the game)",
         [](const GameDataLoadTest& t) {
             // Written as raw text because a parsed json value cannot carry this input: 1e309 does
             // not fit a double, so going through Change would lose the very digits the message
             // quotes.
             t.Replace("experience.json", R"({"experiences": [10, 1e309, 20]})");
         },
         "data/experience.json: experiences[1]: number \"1e309\" is too large"},
        {"integer beyond an int (loaded as 12)",
         [](const GameDataLoadTest& t) {
             // 4294967308 is 2^32 + 12, so keeping just the low 32 bits would give a
             // harmless-looking 12; the range check has to see the wide value.
             t.Change("enemies.json", [](json& f) { f["enemies"][0]["hitForce"] = 4294967308u; });
         },
         "data/enemies.json: enemies[0] \"kamikaze\".hitForce: must be at most 1000000"},
        {"wave index that overflowed the level length",
         [](const GameDataLoadTest& t) {
             t.Change("levels.json", [](json& f) {
                 f["levels"][0]["placements"] =
                     json::parse(R"([{"enemy": "kamikaze", "lane": 0, "wave": 2147483647}])");
             });
         },
         "data/levels.json: levels[0] \"meadow_1\".placements[0].wave: must be at most 999"},
        {"a billion waves",
         [](const GameDataLoadTest& t) {
             t.Change("levels.json", [](json& f) {
                 f["levels"][0]["placements"] =
                     json::parse(R"([{"enemy": "kamikaze", "lane": 0, "wave": 1000000000}])");
             });
         },
         "data/levels.json: levels[0] \"meadow_1\".placements[0].wave: must be at most 999"},
        {"float beyond a float",
         [](const GameDataLoadTest& t) {
             t.Change("statuses.json", [](json& f) { f["statuses"][0]["duration"] = 1e39; });
         },
         "data/statuses.json: statuses[0] \"frozen\".duration: must be at most 3.40282347e+38"},
        {"pool of a billion",
         [](const GameDataLoadTest& t) {
             t.Change("attacks.json", [](json& f) { f["projectiles"][0]["poolAmount"] = 1000000000; });
         },
         "data/attacks.json: projectiles[0] \"turret_shell\".poolAmount: must be at most 1000"},
        {"field written twice (the last won silently)",
         [](const GameDataLoadTest& t) {
             // Replace is needed here too: a json object holds one value per key, so a doubled
             // field cannot be produced by editing a parsed file.
             t.Replace("attacks.json", R"({"projectiles": [
                 {"id": "turret_shell", "projectileTemplate": "a", "poolAmount": 3, "poolAmount": 4},
                 {"id": "heavy_shell", "projectileTemplate": "b"}]})");
         },
         "data/attacks.json: projectiles[0] \"turret_shell\": duplicate field \"poolAmount\""},
        {"newline inside a value (split the line)",
         [](const GameDataLoadTest& t) {
             t.Change("levels.json", [](json& f) { f["legend"]["z"] = "zom\nbie"; });
         },
         "data/levels.json: legend.z: unknown enemy \"zom\\nbie\""},
        {"newline in a key",
         [](const GameDataLoadTest& t) {
             t.Change("biomes.json", [](json& f) { f["biomes"][0]["look"]["sky\n"] = 1; });
         },
         "data/biomes.json: biomes[0] \"meadow\".look: unknown field \"sky\\n\""},
        {"8 MB row (one line per character)",
         [](const GameDataLoadTest& t) {
             // 8 << 20 is 8388608 characters, one per lane. With five lanes, numbered 0 to 4, the
             // report stops at the first one too many, lane 5.
             t.Change("levels.json", [](json& f) { f["levels"][0]["waves"][0] = std::string(8 << 20, 'k'); });
         },
         "data/levels.json: levels[0] \"meadow_1\".waves[0]: lane 5 is beyond the scene's 5 lanes (0-4)"},
        {"very long id",
         [](const GameDataLoadTest& t) {
             t.Change("levels.json", [](json& f) { f["legend"]["z"] = std::string(1 << 20, 'q'); });
         },
         "data/levels.json: legend.z: unknown enemy \"" + std::string(48, 'q') + "...\""},
    };
    for (const auto& c : cases) {
        // Each case starts from undamaged files. The directory is removed first because copy does
        // not overwrite existing files by default and would report an error; it creates the
        // directory again itself.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::copy(std::filesystem::path(LB_ASSETS_DIR) / "data", dir.Path());
        c.breakIt(*this);
        errors = Game::DataErrors();
        EXPECT_FALSE(Load()) << c.name;
        EXPECT_EQ(errors.Lines(), std::vector<std::string>{c.expected}) << c.name;
    }
}

TEST_F(GameDataLoadTest, AFloodListsTwentyAndCountsEveryProblem) {
    Change("statistics.json", [](json& f) {
        // Taken as a copy, because push_back may move the array's storage and leave a reference to
        // its first element dangling. Each of the 20000 repeats must count as one problem: 20 are
        // listed and 19980 go into the closing line.
        const json first = f["statistics"][0];
        for (int i = 0; i < 20000; ++i) f["statistics"].push_back(first);
    });
    EXPECT_FALSE(Load());
    EXPECT_EQ(errors.Count(), 20000);
    ASSERT_EQ(errors.Lines().size(), 21u);
    EXPECT_EQ(errors.Lines().back(),
              "data/statistics.json: ... and 19980 more problems (only the first 20 of a file are listed)");
}

TEST_F(GameDataLoadTest, AMissingOrWrongDataDirectoryIsOneLine) {
    std::filesystem::remove_all(dir.Path());
    EXPECT_FALSE(Load());
    EXPECT_EQ(errors.Lines(), std::vector<std::string>{"data: the data directory does not exist"});

    errors = Game::DataErrors();
    // This works because remove_all above freed the path; opening a stream on an existing
    // directory would fail.
    std::ofstream(dir.Path()) << "{}";  // the directory's own path, now a file
    EXPECT_FALSE(Load());
    EXPECT_EQ(errors.Lines(),
              std::vector<std::string>{
                  "data: is not a directory; the designer data is a directory of .json files"});
}

}  // namespace
