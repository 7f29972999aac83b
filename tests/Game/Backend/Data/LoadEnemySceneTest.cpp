/*
 * Checks the loader of the enemy scene settings, which validates numbers and colours and also
 * cross-checks the looks against the content of a run. A small run with one enemy and one
 * projectile is built in code, and the helper passes it along with the JSON file. The good file
 * has to cover both of their templates. The mistakes range from single values out of range to a
 * template that has no look.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Backend/Data/LoadEnemyScene.h"
#include "Game/Support/DataFileCase.h"
#include "Game/Support/TempDir.h"

namespace {

using nlohmann::json;

// The keys under "enemies" and "projectiles" are template names and must equal those set in Run().
// The label numbers are linked as well: a cornerRadius of 30 is valid only because half the
// smaller side of the 160 by 120 panel is 60.
json GoodFile() {
    return json::parse(R"({
        "lanes": { "delayBetweenFirstWave": 5.0, "delayBetweenWaves": 3.5 },
        "waveLabel": { "offset": [0, 2, 0], "panelSize": [160, 120], "cornerRadius": 30, "wordWrap": true, "fontSize": 50, "scale": 0.01, "tilt": 30, "color": "#FFFFFF", "panel": "#10203080" },
        "hitFlash": { "duration": 0.12, "color": "#FFEECC" },
        "wobble": { "force": 0.8, "speed": 0.5 },
        "projectileSpeed": 12,
        "enemies": { "enemy_bomb": { "body": "#FF0000", "accent": "#220000", "size": 0.7 } },
        "projectiles": { "p_shell": { "color": "#FFC040", "glow": "#FF8000", "size": 0.3, "trailTime": 0.2 } }
    })");
}

// The run side the looks are checked against: one enemy template, one projectile template.
Game::RunContent Run() {
    Game::RunContent run;
    Game::EnemyDescriptor bomb("bomb", 5, 2);
    // Looks are matched by template, not by id: the enemy is "bomb", but the file has to describe
    // "enemy_bomb".
    bomb.SetTemplate("enemy_bomb");
    run.enemies.Add(bomb);
    Game::AttackDescriptor shell("shell");
    // The same holds for the attack "shell", whose look is found under "p_shell".
    shell.SetProjectileTemplate("p_shell");
    run.attacks.Add(shell);
    return run;
}

bool Load(const json& file, Game::DataErrors& errors, Game::EnemySceneSettings& out) {
    GameTest::TempDir dir;
    dir.Write("enemy_scene.json", file.dump(2));
    // Kept in a local variable because the loader takes a pointer, and the run must stay alive
    // until the call returns.
    const Game::RunContent run = Run();
    return Game::LoadEnemyScene(dir.Path(), "data", errors, &run, out);
}

TEST(LoadEnemySceneTest, GoodFileLoadsEveryValue) {
    Game::DataErrors errors;
    Game::EnemySceneSettings settings;
    // The message handles an empty error list, so a load that fails silently is reported as a test
    // failure instead of indexing past the end.
    ASSERT_TRUE(Load(GoodFile(), errors, settings)) << (errors.Lines().empty() ? "" : errors.Lines()[0]);
    EXPECT_FLOAT_EQ(settings.lanes.delayBetweenFirstWave, 5.0f);
    EXPECT_FLOAT_EQ(settings.lanes.delayBetweenWaves, 3.5f);
    EXPECT_EQ(settings.waveLabel.offset, Engine::Vector3(0, 2, 0));
    // The panel colour is "#10203080" and its alpha lands in w: 0x80 is 128, so 128 / 255, about
    // 0.502.
    EXPECT_FLOAT_EQ(settings.waveLabel.panel.w, 128.0f / 255.0f);
    EXPECT_EQ(settings.waveLabel.panelSize, Engine::Vector2(160, 120));
    EXPECT_FLOAT_EQ(settings.waveLabel.cornerRadius, 30.0f);
    EXPECT_TRUE(settings.waveLabel.wordWrap);
    EXPECT_FLOAT_EQ(settings.hitFlash.duration, 0.12f);
    EXPECT_FLOAT_EQ(settings.wobble.force, 0.8f);
    EXPECT_FLOAT_EQ(settings.projectileSpeed, 12.0f);
    // The lookup returns a pointer that is null when there is no look, so this must hold before
    // the next line dereferences it.
    ASSERT_NE(settings.FindEnemyLook("enemy_bomb"), nullptr);
    EXPECT_FLOAT_EQ(settings.FindEnemyLook("enemy_bomb")->size, 0.7f);
    ASSERT_NE(settings.FindProjectileLook("p_shell"), nullptr);
    EXPECT_FLOAT_EQ(settings.FindProjectileLook("p_shell")->trailTime, 0.2f);
}

TEST(LoadEnemySceneTest, EachMistakeIsOneLine) {
    // Several edits break more than one rule, yet one line is expected. A panel side of 0 would
    // also make the radius of 30 too large, but only panelSize is reported. Replacing the
    // projectiles with an empty look for "other" brings up the missing "p_shell" and no complaint
    // about the extra entry. The radius of 61 is just over the limit of 60. Zero is refused for
    // the delay between waves, while the delay before the first wave is refused only below 0.
    const GameTest::DataFileCase cases[] = {
        {"unknown field", [](json& f) { f["wobble"]["amplitude"] = 1; }, "data/enemy_scene.json: wobble: unknown field \"amplitude\""},
        {"missing section", [](json& f) { f.erase("lanes"); }, "data/enemy_scene.json: missing field \"lanes\""},
        {"no pause between waves", [](json& f) { f["lanes"]["delayBetweenWaves"] = 0; },
         "data/enemy_scene.json: lanes.delayBetweenWaves: must be above 0"},
        {"negative first delay", [](json& f) { f["lanes"]["delayBetweenFirstWave"] = -1; },
         "data/enemy_scene.json: lanes.delayBetweenFirstWave: must be 0 or more"},
        {"flash of no length", [](json& f) { f["hitFlash"]["duration"] = 0; },
         "data/enemy_scene.json: hitFlash.duration: must be above 0"},
        {"bad colour", [](json& f) { f["hitFlash"]["color"] = "white"; },
         "data/enemy_scene.json: hitFlash.color: \"white\" is not a colour (#RRGGBB or #RRGGBBAA)"},
        {"label offset not a triple", [](json& f) { f["waveLabel"]["offset"] = json::array({0, 1}); },
         "data/enemy_scene.json: waveLabel.offset: must be a list of 3 numbers"},
        {"tilt past upright", [](json& f) { f["waveLabel"]["tilt"] = 120; },
         "data/enemy_scene.json: waveLabel.tilt: must be between 0 and 90"},
        {"a label with no width", [](json& f) { f["waveLabel"]["panelSize"] = json::array({0, 120}); },
         "data/enemy_scene.json: waveLabel.panelSize: each side must be above 0 and at most 2000"},
        {"a label size of one number", [](json& f) { f["waveLabel"]["panelSize"] = json::array({160}); },
         "data/enemy_scene.json: waveLabel.panelSize: must be a list of 2 numbers"},
        {"corners rounder than the panel", [](json& f) { f["waveLabel"]["cornerRadius"] = 61; },
         "data/enemy_scene.json: waveLabel.cornerRadius: must be at most half the smaller side of panelSize"},
        {"wrap written as a word", [](json& f) { f["waveLabel"]["wordWrap"] = "yes"; },
         "data/enemy_scene.json: waveLabel.wordWrap: must be true or false"},
        {"standing projectiles", [](json& f) { f["projectileSpeed"] = 0; },
         "data/enemy_scene.json: projectileSpeed: must be above 0"},
        {"invisible enemy", [](json& f) { f["enemies"]["enemy_bomb"]["size"] = 0; },
         "data/enemy_scene.json: enemies.enemy_bomb.size: must be above 0"},
        {"enemy template without a look", [](json& f) { f["enemies"].erase("enemy_bomb"); },
         "data/enemy_scene.json: enemies: no look for enemy template \"enemy_bomb\""},
        {"projectile template without a look", [](json& f) { f["projectiles"] = json::object({{"other", json::object()}}); },
         "data/enemy_scene.json: projectiles: no look for projectile template \"p_shell\""},
    };
    for (const auto& c : cases) {
        // Some edits erase whole sections, so each case needs the complete file again.
        json file = GoodFile();
        c.breakIt(file);
        Game::DataErrors errors;
        // A new settings object, so looks loaded for an earlier case can't hide a missing one.
        Game::EnemySceneSettings settings;
        EXPECT_FALSE(Load(file, errors, settings)) << c.name;
        // The texts include the field path, so a correct rule reported on the wrong field fails
        // too.
        EXPECT_EQ(errors.Lines(), std::vector<std::string>{c.expected}) << c.name;
    }
}

}  // namespace
