/*
 * Exercises Game::LoadVfx, which reads effect pools, a beam, a ring and a tint from one file.
 * GoodFile builds a document with one pool per entry of KINDS, and Load writes it to a temporary
 * directory and loads it. The tests read back given and defaulted values, then damage one spot at
 * a time and expect a single message. The last test loads the shipped file and also compares its
 * pools with each other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Backend/Data/LoadVfx.h"
#include "Game/Support/DataFileCase.h"
#include "Game/Support/TempDir.h"

namespace {

using Game::VFXType;
using nlohmann::json;

// The order fixes the pool indices used by the cases: pools[2] is lightningBallEffect and pools[3]
// is laserBallHorizontalEffect. With eight entries, a pool appended by a case lands at pools[8].
const char* const KINDS[] = {"tankExplosion",           "enemyBulletExplosion", "lightningBallEffect",
                             "laserBallHorizontalEffect", "laserBallVerticalEffect", "kamikazeExplosion",
                             "bulletShield",            "laserHitEffect"};

// One pool per kind; the first spells out every field, the others only what is required.
json GoodFile() {
    json file;
    file["pools"] = json::array();
    for (const char* kind : KINDS) file["pools"].push_back({{"type", kind}, {"count", 5}, {"color", "#FF0000"}});
    // Replaces the tankExplosion entry made by the loop instead of adding one, because a second
    // pool for a kind is an error.
    file["pools"][0] = json::parse(R"({ "type": "tankExplosion", "poolAmount": 4, "count": 20, "color": "#FF8000",
        "endColor": "#40404000", "speed": [1, 3], "size": [0.5, 0.1], "lifetime": [0.3, 0.6], "gravity": -2,
        "drag": 1.5, "spread": 90, "emitRadius": 0.25, "axis": [1, 0, 0], "twoSided": true })");
    file["beam"] = {{"poolAmount", 3}, {"color", "#FF00FF80"}, {"length", 12.0}, {"lifetime", 0.2}};
    file["ring"] = {{"poolAmount", 2}, {"color", "#FFFF00"}, {"thickness", 0.1}, {"lifetime", 0.3}};
    file["frozenTint"] = "#80E0FF";
    return file;
}

// Returns the loader's own verdict and leaves errors and out to the caller, so the same helper
// serves valid and damaged files.
bool Load(const json& file, Game::DataErrors& errors, Game::VfxDatabase& out) {
    GameTest::TempDir dir;
    dir.Write("vfx.json", file.dump(2));
    return Game::LoadVfx(dir.Path(), "data", errors, out);
}

TEST(LoadVfxTest, GoodFileLoadsEveryPoolWithDefaultsForWhatIsLeftOut) {
    Game::DataErrors errors;
    Game::VfxDatabase vfx;
    ASSERT_TRUE(Load(GoodFile(), errors, vfx)) << (errors.Empty() ? "" : errors.Lines()[0]);
    ASSERT_EQ(vfx.pools.size(), 8u);
    const auto* tank = vfx.FindPool(VFXType::tankExplosion);
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->poolAmount, 4);
    EXPECT_EQ(tank->burst.count, 20);
    // FromHex gives a result that has to be dereferenced, which holds here because the literals
    // are well-formed colours. Comparing parsed colours avoids rounding trouble with channel
    // values written by hand.
    EXPECT_EQ(tank->burst.color, *Engine::Color::FromHex("#FF8000"));
    EXPECT_EQ(tank->burst.endColor, *Engine::Color::FromHex("#40404000"));
    // Pairs are split by position: speed [1, 3] gives a maximum of 3, size [0.5, 0.1] gives start
    // 0.5 and end 0.1, lifetime [0.3, 0.6] gives a minimum of 0.3.
    EXPECT_FLOAT_EQ(tank->burst.speedMax, 3.0f);
    EXPECT_FLOAT_EQ(tank->burst.startSize, 0.5f);
    EXPECT_FLOAT_EQ(tank->burst.endSize, 0.1f);
    EXPECT_FLOAT_EQ(tank->burst.lifetimeMin, 0.3f);
    EXPECT_FLOAT_EQ(tank->burst.gravity, -2.0f);
    EXPECT_FLOAT_EQ(tank->burst.spread, 90.0f);
    EXPECT_EQ(tank->burst.axis, Engine::Vector3(1, 0, 0));
    EXPECT_TRUE(tank->burst.twoSided);
    const auto* shield = vfx.FindPool(VFXType::bulletShield);
    ASSERT_NE(shield, nullptr);
    // GoodFile gives this pool just type, count and color, so the amount of 10 and the axis (0, 1,
    // 0) are the loader's defaults.
    EXPECT_EQ(shield->poolAmount, 10);
    EXPECT_EQ(shield->burst.endColor, shield->burst.color.WithAlpha(0.0f));  // fades out by default
    EXPECT_EQ(shield->burst.axis, Engine::Vector3(0, 1, 0));
    // A kind without a pool is answered with null, so callers have to check before using the
    // result.
    EXPECT_EQ(vfx.FindPool(VFXType::none), nullptr);
    EXPECT_EQ(vfx.beam.poolAmount, 3);
    EXPECT_FLOAT_EQ(vfx.beam.length, 12.0f);
    EXPECT_FLOAT_EQ(vfx.ring.thickness, 0.1f);
    EXPECT_EQ(vfx.frozenTint, *Engine::Color::FromHex("#80E0FF"));
}

TEST(LoadVfxTest, EachMistakeIsOneLine) {
    // Speed is a range and must ascend, so {5, 1} is refused, while size runs from start to end
    // and may shrink, as 0.5 to 0.1 does in GoodFile. Kinds must match pools one to one: a copy of
    // pools[2] is reported at its new index 8, but erasing entry 3 leaves no entry to point at, so
    // that message names the list as a whole. The "none" pool is appended to a full set so that no
    // missing pool is reported beside it.
    const GameTest::DataFileCase cases[] = {
        {"unknown field", [](json& f) { f["pools"][1]["colour"] = "#FFFFFF"; },
         "data/vfx.json: pools[1]: unknown field \"colour\""},
        {"none has no pool", [](json& f) { f["pools"].push_back({{"type", "none"}, {"count", 1}, {"color", "#FFFFFF"}}); },
         "data/vfx.json: pools[8].type: \"none\" is not one of tankExplosion, enemyBulletExplosion, lightningBallEffect, "
         "laserBallHorizontalEffect, laserBallVerticalEffect, kamikazeExplosion, bulletShield, laserHitEffect"},
        {"second pool of a kind", [](json& f) { f["pools"].push_back(f["pools"][2]); },
         "data/vfx.json: pools[8].type: a second pool for \"lightningBallEffect\""},
        {"kind without a pool", [](json& f) { f["pools"].erase(3); },
         "data/vfx.json: pools: no pool for \"laserBallHorizontalEffect\""},
        {"empty pool", [](json& f) { f["pools"][0]["poolAmount"] = 0; },
         "data/vfx.json: pools[0].poolAmount: must be 1 or more"},
        {"no particles", [](json& f) { f["pools"][1]["count"] = 0; }, "data/vfx.json: pools[1].count: must be 1 or more"},
        {"missing count", [](json& f) { f["pools"][1].erase("count"); }, "data/vfx.json: pools[1]: missing field \"count\""},
        {"bad colour", [](json& f) { f["pools"][1]["color"] = "red"; },
         "data/vfx.json: pools[1].color: \"red\" is not a colour (#RRGGBB or #RRGGBBAA)"},
        {"speeds the wrong way round", [](json& f) { f["pools"][0]["speed"] = {5, 1}; },
         "data/vfx.json: pools[0].speed: the first must not be above the second"},
        {"one size", [](json& f) { f["pools"][0]["size"] = {0.5}; }, "data/vfx.json: pools[0].size: must be two numbers"},
        {"no lifetime", [](json& f) { f["pools"][0]["lifetime"] = {0, 0.5}; },
         "data/vfx.json: pools[0].lifetime: must be above 0"},
        {"spread past half a turn", [](json& f) { f["pools"][0]["spread"] = 200; },
         "data/vfx.json: pools[0].spread: must be 0 to 180 degrees"},
        {"zero axis", [](json& f) { f["pools"][0]["axis"] = {0, 0, 0}; },
         "data/vfx.json: pools[0].axis: must not be the zero vector"},
        {"missing beam", [](json& f) { f.erase("beam"); }, "data/vfx.json: missing field \"beam\""},
        {"beam without length", [](json& f) { f["beam"]["length"] = 0; }, "data/vfx.json: beam.length: must be above 0"},
        {"ring without rings", [](json& f) { f["ring"]["poolAmount"] = -1; }, "data/vfx.json: ring.poolAmount: must be 1 or more"},
        {"missing tint", [](json& f) { f.erase("frozenTint"); }, "data/vfx.json: missing field \"frozenTint\""},
    };
    for (const auto& c : cases) {
        json file = GoodFile();
        c.breakIt(file);
        Game::DataErrors errors;
        Game::VfxDatabase vfx;
        EXPECT_FALSE(Load(file, errors, vfx)) << c.name;
        // An exact match of the full list; a wrong index, an altered wording or an extra line all
        // fail.
        EXPECT_EQ(errors.Lines(), std::vector<std::string>{c.expected}) << c.name;
    }
}

TEST(LoadVfxTest, ShippedFileLoadsCleanWithItsOwnLookPerKind) {
    Game::DataErrors errors;
    Game::VfxDatabase vfx;
    ASSERT_TRUE(Game::LoadVfx(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, vfx))
        << errors.Lines()[0];
    // Compares each unordered pair once: j starts after i, so a pool never meets itself, and eight
    // pools make 28 comparisons.
    for (size_t i = 0; i < vfx.pools.size(); ++i)
        for (size_t j = i + 1; j < vfx.pools.size(); ++j) {
            const auto& a = vfx.pools[i].burst;
            const auto& b = vfx.pools[j].burst;
            // Two bursts count as alike only when colour, count, axis and start size all match. A
            // difference in speed or lifetime alone is not enough to tell them apart here.
            const bool same = a.color == b.color && a.count == b.count && a.axis == b.axis && a.startSize == b.startSize;
            // ToString is found through the namespace of its argument's type, so it needs no
            // Game:: prefix.
            EXPECT_FALSE(same) << ToString(vfx.pools[i].type) << " looks like " << ToString(vfx.pools[j].type);
        }
}

}  // namespace
