/*
 * Checks the loader for attacks.json, which turns projectile entries into a database searched by
 * id. A valid file shows that written values are kept and omitted ones get defaults; the mistake
 * cases then edit that file one at a time and expect a failed load with a single exact message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Backend/Data/LoadAttacks.h"
#include "Game/Support/DataFileCase.h"
#include "Game/Support/TempDir.h"

namespace {

using nlohmann::json;

json GoodFile() {
    // The first entry sets the optional lifetime and pool size and the second leaves them out, so
    // one file covers both written values and defaults.
    return json::parse(R"({"projectiles": [
        { "id": "shell", "projectileTemplate": "p_shell", "projectileLifetime": 2.5, "poolAmount": 12 },
        { "id": "slug", "projectileTemplate": "p_slug" }
    ]})");
}

bool Load(const json& file, Game::DataErrors& errors, Game::AttackDatabase& out) {
    GameTest::TempDir dir;
    dir.Write("attacks.json", file.dump(2));
    return Game::LoadAttacks(dir.Path(), "data", errors, out);
}

TEST(LoadAttacksTest, GoodFileLoadsEveryKindWithDefaultsForWhatIsLeftOut) {
    Game::DataErrors errors;
    Game::AttackDatabase attacks;
    ASSERT_TRUE(Load(GoodFile(), errors, attacks));
    ASSERT_EQ(attacks.Attacks().size(), 2u);
    const auto* shell = attacks.FindById("shell");
    ASSERT_NE(shell, nullptr);
    EXPECT_FLOAT_EQ(shell->ProjectileLifetime(), 2.5f);
    EXPECT_EQ(shell->PoolAmount(), 12);
    EXPECT_EQ(shell->ProjectileTemplate(), "p_shell");
    const auto* slug = attacks.FindById("slug");
    // From here on the values are defaults, because slug gives just an id and a template. They are
    // written out as numbers, so changing a default in the loader means changing them here.
    EXPECT_FLOAT_EQ(slug->ProjectileLifetime(), 3.0f);
    EXPECT_EQ(slug->PoolAmount(), 50);
    EXPECT_EQ(slug->ProjectileAmount(), 1);
    EXPECT_FLOAT_EQ(slug->ShootDelay(), 5.0f);
}

TEST(LoadAttacksTest, EachMistakeIsOneLine) {
    // A fraction such as 1.5 must be refused for an integer field, not cut down to 1. In the
    // duplicate case the second entry is labelled with its new id, shell, and the message also
    // points back to the entry that had it first.
    const GameTest::DataFileCase cases[] = {
        {"unknown field", [](json& f) { f["projectiles"][0]["speed"] = 3; },
         "data/attacks.json: projectiles[0] \"shell\": unknown field \"speed\""},
        {"missing field", [](json& f) { f["projectiles"][1].erase("projectileTemplate"); },
         "data/attacks.json: projectiles[1] \"slug\": missing field \"projectileTemplate\""},
        {"wrong type", [](json& f) { f["projectiles"][0]["poolAmount"] = 1.5; },
         "data/attacks.json: projectiles[0] \"shell\".poolAmount: must be an integer"},
        {"duplicate id", [](json& f) { f["projectiles"][1]["id"] = "shell"; },
         "data/attacks.json: projectiles[1] \"shell\": duplicate projectile kind id \"shell\" (first at projectiles[0] \"shell\")"},
        {"empty pool", [](json& f) { f["projectiles"][0]["poolAmount"] = 0; },
         "data/attacks.json: projectiles[0] \"shell\".poolAmount: must be 1 or more"},
        {"no lifetime", [](json& f) { f["projectiles"][0]["projectileLifetime"] = 0; },
         "data/attacks.json: projectiles[0] \"shell\".projectileLifetime: must be above 0"},
    };
    for (const auto& c : cases) {
        json file = GoodFile();
        c.breakIt(file);
        Game::DataErrors errors;
        Game::AttackDatabase attacks;
        EXPECT_FALSE(Load(file, errors, attacks)) << c.name;
        // The complete list is compared, so a second line caused by the same mistake would fail
        // the case too.
        EXPECT_EQ(errors.Lines(), std::vector<std::string>{c.expected}) << c.name;
    }
}

}  // namespace
