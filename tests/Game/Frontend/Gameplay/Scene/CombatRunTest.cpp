// Runs the game executable from a fresh save with the autoplay on biome 1 level 1, as a player's
// first launch does: once on the shipped data (a win) and once on a copy that cannot be won (a
// loss). Either way the game exits cleanly, says how the run ended, prints the summary and has
// saved the coins the run paid.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <string>

#include "CombatSceneFixture.h"
#include "Engine/Storage/SqliteKeyValueStore.h"
#include "Game/Backend/Meta/Entities/Currency.h"

namespace CombatSceneTesting {
namespace {

using TestSupport::CommandResult;

// The key=value pairs of the autoplay's summary line; empty when there is none.
std::map<std::string, std::string> Summary(const std::string& output) {
    std::map<std::string, std::string> fields;
    std::smatch line;
    if (!std::regex_search(output, line, std::regex("^autoplay: (.*)$", std::regex::multiline))) return fields;
    const std::string pairs = line[1].str();
    const std::regex pair("(\\w+)=(\\S+)");
    for (auto it = std::sregex_iterator(pairs.begin(), pairs.end(), pair); it != std::sregex_iterator(); ++it)
        fields[(*it)[1].str()] = (*it)[2].str();
    return fields;
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// What the first level is made of, read from the data the run used: it holds kamikazes only, so
// every kill is worth the kamikaze's coins.
struct FirstLevel {
    int enemies = 0;
    int coinsPerKill = 0;
    int incomePercent = 0;
};

FirstLevel ReadFirstLevel(const std::filesystem::path& dataDir) {
    FirstLevel level;
    const auto levels = ReadJson(dataDir / "levels.json");
    for (const auto& wave : levels["levels"][0]["waves"]) {
        const std::string row = wave.get<std::string>();
        EXPECT_EQ(row.find_first_not_of(".k"), std::string::npos) << "level 1 holds kamikazes only: " << row;
        level.enemies += static_cast<int>(std::count(row.begin(), row.end(), 'k'));
    }
    auto enemies = ReadJson(dataDir / "enemies.json");
    level.coinsPerKill = DataCopy::Entry(enemies["enemies"], "id", "kamikaze")["coinReward"].get<int>();
    auto upgrades = ReadJson(dataDir / "meta_upgrades.json");
    level.incomePercent =
        DataCopy::Entry(upgrades["upgrades"], "statisticType", "GoldPercentageIncome")["defaultValue"].get<int>();
    return level;
}

struct RunCase {
    const char* name;
    // Changes a copy of the shipped data; null plays the shipped data.
    std::function<void(const DataCopy&)> change;
    const char* endLine;
    const char* result;
};

// Kamikazes that no ball can kill and whose blast kills the avatar wherever it stands (a touch
// deals half of that and leaves it standing, so the killing blow is a blast, in which the kamikaze
// dies); the gold income is raised so the payment's scaling shows in the coins.
void Unwinnable(const DataCopy& copy) {
    copy.Edit("enemies.json", [](nlohmann::json& json) {
        auto& kamikaze = DataCopy::Entry(json["enemies"], "id", "kamikaze");
        kamikaze["maxHp"] = 1'000'000;
        kamikaze["hitForce"] = 150;
        kamikaze["attacks"][0]["explosionThresholdToDealDmg"] = 1000.0;
    });
    copy.Edit("meta_upgrades.json", [](nlohmann::json& json) {
        DataCopy::Entry(json["upgrades"], "statisticType", "GoldPercentageIncome")["defaultValue"] = 150;
    });
}

TEST(CombatRunTest, AutoplayFromAFreshSaveEndsTheFirstLevelAndSavesItsPay) {
    const RunCase cases[] = {
        {"shipped data: a win", nullptr, "[GameFlow] Game won.", "win"},
        {"unwinnable data: a loss", &Unwinnable, "[GameFlow] Game loose.", "loss"},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto saveDir = TestSupport::FreshDir("combat-run-save");
        std::unique_ptr<DataCopy> copy;
        std::string dataOption;
        std::filesystem::path dataDir = ShippedData();
        if (c.change) {
            copy = std::make_unique<DataCopy>("combat-run-data");
            c.change(*copy);
            dataDir = copy->Dir();
            dataOption = " --data-dir '" + dataDir.string() + "'";
        }
        const CommandResult run = TestSupport::RunCommand(
            "ASAN_OPTIONS=detect_leaks=0 " + std::string(LB_GAME_EXE) + " --headless --autoplay --seconds 300 --seed " +
            std::to_string(SEED) + " --save-dir '" + saveDir.string() + "'" + dataOption);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(c.endLine), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;

        auto summary = Summary(run.output);
        ASSERT_FALSE(summary.empty()) << "no summary line:\n" << run.output;
        EXPECT_EQ(summary["biome"], "1");
        EXPECT_EQ(summary["level"], "1");
        EXPECT_EQ(summary["result"], c.result) << run.output;
        const int kills = std::stoi(summary["kills"]);
        const int coins = std::stoi(summary["coins"]);

        // A win kills the whole level; a loss here comes from a kamikaze's blast, and the kamikaze
        // dies in it (a kill the run is paid for).
        const FirstLevel level = ReadFirstLevel(dataDir);
        if (std::string(c.result) == "win") {
            EXPECT_EQ(kills, level.enemies);
        } else {
            EXPECT_GE(kills, 1);
            EXPECT_LT(kills, level.enemies);
            EXPECT_EQ(summary["hp"].substr(0, 2), "0/") << "the avatar died";
        }
        // Win or loss, the run pays its kills' coins scaled by the gold income, once.
        const int paid = static_cast<int>(static_cast<float>(level.incomePercent) / 100.0f *
                                          static_cast<float>(kills * level.coinsPerKill));
        EXPECT_GT(paid, 0);
        EXPECT_EQ(coins, paid);

        auto store = Engine::SqliteKeyValueStore::Open(saveDir / "save.db");
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->HasKey(Game::Currency::SAVE_KEY)) << "the coins were saved";
        EXPECT_EQ(store->GetInt(Game::Currency::SAVE_KEY, -1), coins);
        store.reset();
        std::filesystem::remove_all(saveDir);
    }
}

}  // namespace
}  // namespace CombatSceneTesting
