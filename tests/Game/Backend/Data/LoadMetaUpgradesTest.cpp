/*
 * Checks how meta_upgrades.json fills two outputs at once: a config that answers questions about
 * values, level limits and prices, and a list of descriptors with the name and sprite of each
 * upgrade. The helper writes a JSON document to a temporary directory, loads it and hands back the
 * result, errors and outputs together. The cases then break one entry at a time and expect a
 * single line naming file, path and problem. A last test covers a directory without the file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Backend/Data/LoadMetaUpgrades.h"
#include "Game/Support/DataFileCase.h"
#include "Game/Support/TempDir.h"

namespace {

using Game::EMetaStatisticType;
using nlohmann::json;

// Each of the three statistic types appears exactly once, and both a repeated and an absent type
// are errors. MaxHealth has no maxLevel, so that its default can be checked, and a fractional
// priceMultiplier, so that price rounding can be.
json GoodFile() {
    return json::parse(R"({
      "upgrades": [
        { "statisticType": "Attack", "name": "Attack", "sprite": "a", "defaultValue": 2, "upgradeValue": 1,
          "basePrice": 40, "priceMultiplier": 30, "maxLevel": 15 },
        { "statisticType": "MaxHealth", "name": "Max Health", "sprite": "h", "defaultValue": 100, "upgradeValue": 15,
          "basePrice": 50, "priceMultiplier": 12.5 },
        { "statisticType": "GoldPercentageIncome", "name": "Gold", "sprite": "g", "defaultValue": 100,
          "upgradeValue": 10, "basePrice": 70, "priceMultiplier": 45, "maxLevel": 10 }
      ]})");
}

// Gathers what one load produces so a test can take it in a single value. The flag has no initial
// value and is meaningful only after Load has set it.
struct Loaded {
    bool ok;
    Game::DataErrors errors;
    Game::UpgradeMetaStatisticsConfig config;
    std::vector<Game::MetaStatisticDescriptor> descriptors;
};

Loaded Load(const json& file) {
    GameTest::TempDir dir;
    dir.Write("meta_upgrades.json", file.dump(2));
    Loaded out;
    // The loader writes straight into the members of the result, so errors and any values filled
    // in before a failure come back together with the flag.
    out.ok = Game::LoadMetaUpgrades(dir.Path(), "data", out.errors, out.config, out.descriptors);
    return out;
}

TEST(LoadMetaUpgradesTest, GoodFileLoadsEveryUpgradeWithItsPricesAndNames) {
    auto loaded = Load(GoodFile());
    ASSERT_TRUE(loaded.ok) << (loaded.errors.Empty() ? "" : loaded.errors.Lines()[0]);
    const auto& cfg = loaded.config;
    EXPECT_EQ(cfg.FindDefaultValue(EMetaStatisticType::Attack), 2);
    EXPECT_EQ(cfg.FindUpgradeValue(EMetaStatisticType::MaxHealth), 15);
    EXPECT_EQ(cfg.FindMaxLevel(EMetaStatisticType::Attack), 15);
    EXPECT_EQ(cfg.FindMaxLevel(EMetaStatisticType::MaxHealth), 20);  // absent: the default
    // The price works out as the base plus level times multiplier: 50 + 1 * 12.5 = 62.5, where
    // rounding halves upward would give 63. The next check has no fraction: 70 + 2 * 45 = 160.
    EXPECT_EQ(cfg.CalculateUpgradeCost(EMetaStatisticType::MaxHealth, 1), 62);  // 62.5 to even
    EXPECT_EQ(cfg.CalculateUpgradeCost(EMetaStatisticType::GoldPercentageIncome, 2), 160);
    ASSERT_EQ(loaded.descriptors.size(), 3u);
    // Index 1 is the second entry in the file, the one for MaxHealth.
    EXPECT_EQ(loaded.descriptors[1].StatisticType(), EMetaStatisticType::MaxHealth);
    EXPECT_EQ(loaded.descriptors[1].StatisticName(), "Max Health");
    EXPECT_EQ(loaded.descriptors[1].Sprite(), "h");
}

TEST(LoadMetaUpgradesTest, EachMistakeIsOneLineNamingFilePathAndProblem) {
    // The unknown type is put on an appended fourth entry, at index 3. Renaming one of the first
    // three instead would leave its real type without configuration, which is a mistake of its own
    // and has a separate case here. The duplicate case appends a copy of Attack the same way, and
    // its error points back to the first entry. Erasing index 2 removes GoldPercentageIncome, and
    // the error is then reported on the list, as there is no entry left to name.
    const GameTest::DataFileCase cases[] = {
        {"unknown field", [](json& f) { f["upgrades"][0]["price"] = 3; },
         "data/meta_upgrades.json: upgrades[0]: unknown field \"price\""},
        {"unknown top-level field", [](json& f) { f["extra"] = 1; },
         "data/meta_upgrades.json: unknown field \"extra\""},
        {"missing field", [](json& f) { f["upgrades"][1].erase("upgradeValue"); },
         "data/meta_upgrades.json: upgrades[1]: missing field \"upgradeValue\""},
        {"wrong type", [](json& f) { f["upgrades"][0]["basePrice"] = "40"; },
         "data/meta_upgrades.json: upgrades[0].basePrice: must be an integer"},
        {"wrong type of a number", [](json& f) { f["upgrades"][2]["priceMultiplier"] = "cheap"; },
         "data/meta_upgrades.json: upgrades[2].priceMultiplier: must be a number"},
        {"unknown type", [](json& f) { f["upgrades"].push_back(f["upgrades"][0]); f["upgrades"][3]["statisticType"] = "Speed"; },
         "data/meta_upgrades.json: upgrades[3].statisticType: \"Speed\" is not one of Attack, MaxHealth, GoldPercentageIncome"},
        {"duplicate type", [](json& f) { f["upgrades"].push_back(f["upgrades"][0]); },
         "data/meta_upgrades.json: upgrades[3]: duplicate meta upgrade \"Attack\" (first at upgrades[0])"},
        {"type without configuration", [](json& f) { f["upgrades"].erase(2); },
         "data/meta_upgrades.json: upgrades: no configuration for meta upgrade \"GoldPercentageIncome\""},
        {"negative maximum level", [](json& f) { f["upgrades"][0]["maxLevel"] = -1; },
         "data/meta_upgrades.json: upgrades[0].maxLevel: must be 0 or more"},
        {"negative price", [](json& f) { f["upgrades"][0]["basePrice"] = -5; },
         "data/meta_upgrades.json: upgrades[0].basePrice: must be 0 or more"},
        {"list is not a list", [](json& f) { f["upgrades"] = json::object(); },
         "data/meta_upgrades.json: upgrades: must be a list"},
    };
    for (const auto& c : cases) {
        json file = GoodFile();
        c.breakIt(file);
        auto loaded = Load(file);
        EXPECT_FALSE(loaded.ok) << c.name;
        // The full list is compared, so an extra line fails the case as surely as a wrong one.
        EXPECT_EQ(loaded.errors.Lines(), std::vector<std::string>{c.expected}) << c.name;
    }
}

TEST(LoadMetaUpgradesTest, MissingFileIsReported) {
    // The directory exists but nothing is written to it, so only the file is absent. The loader
    // must answer with false and an error line, not an exception.
    GameTest::TempDir dir;
    Game::DataErrors errors;
    Game::UpgradeMetaStatisticsConfig config;
    std::vector<Game::MetaStatisticDescriptor> descriptors;
    EXPECT_FALSE(Game::LoadMetaUpgrades(dir.Path(), "data", errors, config, descriptors));
    EXPECT_EQ(errors.Lines(), std::vector<std::string>{"data/meta_upgrades.json: is missing"});
}

}  // namespace
