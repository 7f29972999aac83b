/*
 * Checks enemy loading together with the separate pass that validates death effects. The fixture
 * supplies the two databases enemies refer to: attacks, which the loader itself consults, and hit
 * effects, which the later pass consults. Both steps add to one error list, and the helper reports
 * success only if both succeed. The good file pairs a fully specified enemy with a sparse one, and
 * the mistake table edits that file one fault at a time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Backend/Data/LoadEnemies.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/AoeDamageWithFriendlyFireEffectDescriptor.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/FlatDamageEffectDescriptor.h"
#include "Game/Support/DataFileCase.h"
#include "Game/Support/TempDir.h"

namespace {

using nlohmann::json;

// The kamikaze sets the optional fields, while the turret leaves out rewards, upgrades, pool size
// and death settings so that its defaults can be read back. "shell" and "blast" must be registered
// by the fixture. Each enemy has a different attack kind, because the kind decides which other
// attack fields are accepted.
json GoodFile() {
    return json::parse(R"({"enemies": [
        { "id": "kamikaze", "nameKey": "enemy.k", "template": "t_k", "maxHp": 6, "hitForce": 3, "coinReward": 3,
          "maxHealthPercentageUpgrade": 10, "hitForcePercentageUpgrade": 6, "wavesToUpgrade": 4, "poolAmount": 30,
          "attacks": [{ "kind": "DashAndAttack", "killWallJumpPower": 1.5, "explosionThresholdToDealDmg": 4 }],
          "deathEffects": ["blast"], "deathVfx": "kamikazeExplosion", "deathSound": "Kamikaze" },
        { "id": "turret", "nameKey": "enemy.t", "template": "t_t", "maxHp": 10, "hitForce": 5,
          "attacks": [{ "kind": "ProjectileAttack", "attackDescriptor": "shell", "minShootDelay": 5, "maxShootDelay": 8 }] }
    ]})");
}

class LoadEnemiesTest : public ::testing::Test {
protected:
    // "flat" is registered although the good file never uses it: a case needs an effect that
    // exists but is refused on death, which is a different error from an unknown name.
    LoadEnemiesTest() {
        effects.Add(std::make_unique<Game::FlatDamageEffectDescriptor>("flat"));
        effects.Add(std::make_unique<Game::AoeDamageWithFriendlyFireEffectDescriptor>(
            "blast", Game::AoeDamageEffectDescriptor::Fields{}, Game::AoeDamageWithFriendlyFireEffectDescriptor::FriendlyFireFields{}));
        // The only projectile kind known here, so "shel" in the cases is an unknown reference.
        attacks.Add(Game::AttackDescriptor("shell"));
    }
    // Loads first and checks afterwards, since the death effect pass works on the enemies already
    // placed in the output database. LoadEnemies is not given the hit effects, so wrong effect
    // names can only come to light in the second call.
    bool Load(const json& file, Game::DataErrors& errors, Game::EnemyDatabase& out) {
        GameTest::TempDir dir;
        dir.Write("enemies.json", file.dump(2));
        const bool loaded = Game::LoadEnemies(dir.Path(), "data", errors, attacks, out);
        // The check stands on the left of && so that it runs even when loading failed. With the
        // operands swapped, short-circuiting would skip it and its error lines would be lost.
        return Game::CheckEnemyDeathEffects(out, effects, "data", errors) && loaded;
    }
    Game::HitEffectDatabase effects;
    Game::AttackDatabase attacks;
};

TEST_F(LoadEnemiesTest, GoodFileLoadsNumbersAttacksAndDeathEffects) {
    Game::DataErrors errors;
    Game::EnemyDatabase enemies;
    ASSERT_TRUE(Load(GoodFile(), errors, enemies)) << errors.Lines()[0];
    const auto* k = enemies.Find("kamikaze");
    // ASSERT stops the test here, because the lines below dereference the pointer.
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->MaxHp(), 6);
    EXPECT_EQ(k->HitForce(), 3);
    EXPECT_EQ(k->CoinReward(), 3);
    EXPECT_FLOAT_EQ(k->MaxHealthPercentageUpgrade(), 10.0f);
    EXPECT_FLOAT_EQ(k->HitForcePercentageUpgrade(), 6.0f);
    EXPECT_EQ(k->WavesToUpgrade(), 4);
    EXPECT_EQ(k->PoolAmount(), 30);
    EXPECT_EQ(k->NameKey(), "enemy.k");
    EXPECT_EQ(k->Template(), "t_k");
    // The size is asserted before element 0 is read; the literal is unsigned to match size() and
    // avoid a signed comparison.
    ASSERT_EQ(k->Attacks().size(), 1u);
    EXPECT_EQ(k->Attacks()[0].kind, Game::EnemyAttackKind::DashAndAttack);
    EXPECT_FLOAT_EQ(k->Attacks()[0].killWallJumpPower, 1.5f);
    EXPECT_FLOAT_EQ(k->Attacks()[0].explosionThresholdToDealDmg, 4.0f);
    // The effect is kept as its id, not as a pointer into the effect database.
    EXPECT_EQ(k->DeathEffects(), std::vector<std::string>{"blast"});
    EXPECT_EQ(k->DeathVfx(), "kamikazeExplosion");
    EXPECT_EQ(k->DeathSound(), "Kamikaze");

    const auto* t = enemies.Find("turret");
    ASSERT_EQ(t->Attacks().size(), 1u);
    EXPECT_EQ(t->Attacks()[0].kind, Game::EnemyAttackKind::ProjectileAttack);
    EXPECT_EQ(t->Attacks()[0].attackDescriptor, "shell");
    EXPECT_FLOAT_EQ(t->Attacks()[0].maxShootDelay, 8.0f);
    // Left out: the defaults of a new type.
    EXPECT_EQ(t->CoinReward(), 0);
    // These expected values are the defaults written out, and they differ from what the kamikaze
    // sets (4 waves, 10 percent, a pool of 30), so values carried over from the first entry would
    // be noticed. Changing a default means changing it here as well.
    EXPECT_EQ(t->WavesToUpgrade(), 10);
    EXPECT_FLOAT_EQ(t->MaxHealthPercentageUpgrade(), 1.0f);
    EXPECT_EQ(t->DeathVfx(), "none");
    EXPECT_EQ(t->DeathSound(), "EnemyDeath");
    EXPECT_EQ(t->PoolAmount(), 40);
}

TEST_F(LoadEnemiesTest, EachMistakeIsOneLine) {
    // Two prefixes, because some faults need the dash attacker and others the turret with its
    // projectile.
    const std::string k = "data/enemies.json: enemies[0] \"kamikaze\"";
    const std::string t = "data/enemies.json: enemies[1] \"turret\"";
    // Some cases hinge on context. "minShootDelay" is valid for a ProjectileAttack but unknown
    // inside a DashAndAttack, and "attackDescriptor" is required only where a projectile is fired.
    // "flat" exists but reads "flatDamage", which a death effect never receives, so it gets its
    // own message instead of "unknown hit effect". Limits differ too: maxHp and poolAmount start
    // at 1, whereas coinReward may be 0 and fails only at -1.
    const GameTest::DataFileCase cases[] = {
        {"unknown field", [](json& f) { f["enemies"][0]["speed"] = 2; }, k + ": unknown field \"speed\""},
        {"missing field", [](json& f) { f["enemies"][1].erase("maxHp"); }, t + ": missing field \"maxHp\""},
        {"wrong type", [](json& f) { f["enemies"][0]["hitForce"] = "3"; }, k + ".hitForce: must be an integer"},
        {"wrong type of a list", [](json& f) { f["enemies"][0]["deathEffects"] = "blast"; },
         k + ".deathEffects: must be a list of strings"},
        {"duplicate id", [](json& f) { f["enemies"][1]["id"] = "kamikaze"; },
         "data/enemies.json: enemies[1] \"kamikaze\": duplicate enemy id \"kamikaze\" (first at enemies[0] \"kamikaze\")"},
        {"unknown projectile kind", [](json& f) { f["enemies"][1]["attacks"][0]["attackDescriptor"] = "shel"; },
         t + ".attacks[0].attackDescriptor: unknown projectile kind \"shel\""},
        {"turret without projectile", [](json& f) { f["enemies"][1]["attacks"][0].erase("attackDescriptor"); },
         t + ".attacks[0]: missing field \"attackDescriptor\""},
        {"unknown attack kind", [](json& f) { f["enemies"][0]["attacks"][0]["kind"] = "Bite"; },
         k + ".attacks[0].kind: \"Bite\" is not one of DashAndAttack, ProjectileAttack"},
        {"field of the other attack kind", [](json& f) { f["enemies"][0]["attacks"][0]["minShootDelay"] = 1; },
         k + ".attacks[0]: unknown field \"minShootDelay\""},
        {"unknown death effect", [](json& f) { f["enemies"][0]["deathEffects"][0] = "boom"; },
         k + ".deathEffects[0]: unknown hit effect \"boom\""},
        {"death effect that needs ball parameters", [](json& f) { f["enemies"][0]["deathEffects"][0] = "flat"; },
         k + ".deathEffects[0]: hit effect \"flat\" reads \"flatDamage\", which a death effect never gets"},
        {"unknown particle", [](json& f) { f["enemies"][0]["deathVfx"] = "sparkles"; },
         k + ".deathVfx: unknown particle \"sparkles\""},
        {"unknown sound", [](json& f) { f["enemies"][0]["deathSound"] = "Boom"; }, k + ".deathSound: unknown sound \"Boom\""},
        {"no hit points", [](json& f) { f["enemies"][0]["maxHp"] = 0; }, k + ".maxHp: must be 1 or more"},
        {"empty pool", [](json& f) { f["enemies"][0]["poolAmount"] = 0; }, k + ".poolAmount: must be 1 or more"},
        {"negative coins", [](json& f) { f["enemies"][0]["coinReward"] = -1; }, k + ".coinReward: must be 0 or more"},
    };
    for (const auto& c : cases) {
        json file = GoodFile();
        // The edit may change an enemy's id, as in the duplicate case, where the error prefix then
        // shows the new id "kamikaze" at index 1.
        c.breakIt(file);
        Game::DataErrors errors;
        // A new database for each case matters twice: enemies from an earlier case could clash as
        // duplicates, and the death effect pass would examine them again.
        Game::EnemyDatabase enemies;
        EXPECT_FALSE(Load(file, errors, enemies)) << c.name;
        // Since both passes write to this list, the comparison also shows that one fault is not
        // reported by each of them.
        EXPECT_EQ(errors.Lines(), std::vector<std::string>{c.expected}) << c.name;
    }
}

}  // namespace
