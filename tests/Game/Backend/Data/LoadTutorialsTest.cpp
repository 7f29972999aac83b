/*
 * Checks how Game::LoadTutorials turns a tutorial file into settings and how it words its
 * complaints. GoodFile supplies a valid document, and Load writes it to a temporary directory and
 * passes LEVELS along, since biome and level numbers can only be judged against the campaign's
 * size. One test reads the result back; the other breaks a fresh copy in one place per case and
 * expects one exact line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Backend/Data/LoadTutorials.h"
#include "Game/Support/DataFileCase.h"
#include "Game/Support/TempDir.h"

namespace {

using nlohmann::json;
using Game::TutorialStepKind;

// Two biomes of three and two levels.
const std::vector<int> LEVELS{3, 2};

// The first tutorial has both ways of guiding the hand, a path of points and a target, and steps
// with differing fields. The second has no hints at all, which is allowed. The cases below address
// these entries by index, so inserting or reordering steps and hints changes what they break.
json GoodFile() {
    return json::parse(R"({"style": {"handSize": 120},
      "tutorials": [
        { "key": "First", "biome": 1, "level": 1,
          "hints": [
            { "name": "Move", "text": "Drag to move", "hand": { "points": [[-200, 0], [200, 0]], "seconds": 1.2 } },
            { "name": "Tap", "text": "Tap here", "position": [0, 300], "hand": { "target": "PlayerInput/AimModeToggle" } }
          ],
          "steps": [
            { "action": "show", "hint": "Move" },
            { "action": "waitTap", "target": "PlayerInput/AimModeToggle", "timeout": 3 },
            { "action": "stopTime" },
            { "action": "wait", "seconds": 1.5 },
            { "action": "waitPerk" }
          ] },
        { "key": "Second", "biome": 2, "level": 2, "steps": [ { "action": "waitKill" } ] }
      ]})");
}

// LEVELS sets the upper bounds: biome up to 2, level up to 3 in the first biome and up to 2 in the
// second.
bool Load(const json& file, Game::DataErrors& errors, Game::TutorialSettings& out) {
    GameTest::TempDir dir;
    dir.Write("tutorials.json", file.dump(2));
    return Game::LoadTutorials(dir.Path(), "data", errors, LEVELS, out);
}

TEST(LoadTutorialsTest, GoodFileLoadsEveryTutorialWithIndicesFromZeroAndStepsInOrder) {
    Game::DataErrors errors;
    Game::TutorialSettings settings;
    // Lines() is empty when there are no errors, and front() on an empty list is undefined, so the
    // message checks for that first.
    ASSERT_TRUE(Load(GoodFile(), errors, settings)) << (errors.Empty() ? "" : errors.Lines().front());
    ASSERT_EQ(settings.tutorials.size(), 2u);
    const auto& first = settings.tutorials[0];
    EXPECT_EQ(first.key, "First");
    EXPECT_EQ(first.biomeIndex, 0);
    EXPECT_EQ(first.level, 0);
    // The file counts from 1 and the settings from 0: biome 2, level 2 becomes biomeIndex 1, level
    // 1.
    EXPECT_EQ(settings.tutorials[1].biomeIndex, 1);
    EXPECT_EQ(settings.tutorials[1].level, 1);
    ASSERT_EQ(first.steps.size(), 5u);
    EXPECT_EQ(first.steps[0].kind, TutorialStepKind::Show);
    EXPECT_EQ(first.steps[1].kind, TutorialStepKind::WaitTap);
    EXPECT_FLOAT_EQ(first.steps[1].timeout, 3.0f);
    EXPECT_EQ(first.steps[1].target, "PlayerInput/AimModeToggle");
    EXPECT_FLOAT_EQ(first.steps[3].seconds, 1.5f);
    // The waitPerk step gives no timeout, and -1 stands for waiting without a limit; 0 is refused,
    // as the table below shows.
    EXPECT_FLOAT_EQ(first.steps[4].timeout, -1.0f) << "no timeout unless given";
    ASSERT_EQ(first.hints[0].hand.points.size(), 2u);
    EXPECT_EQ(first.hints[1].hand.target, "PlayerInput/AimModeToggle");
    EXPECT_FLOAT_EQ(settings.style.handSize, 120.0f);
    // The stored name is the label plus the file name, not the temporary path it was read from.
    EXPECT_EQ(settings.file, "data/tutorials.json");
}

TEST(LoadTutorialsTest, EachMistakeIsOneLine) {
    // Targets are picked so that one edit has one consequence. The stopTime step needs no field of
    // its own, so a changed action or an added "seconds" is its sole error. Renaming hint "Tap" to
    // "Move" breaks no step, since no step shows "Tap". Level 3 is refused in the second tutorial
    // because its biome has 2 levels, though the first biome has 3. With biome 3 there is no level
    // count to compare with, and just the biome line is expected.
    const GameTest::DataFileCase cases[] = {
        {"unknown action kind", [](json& f) { f["tutorials"][0]["steps"][2]["action"] = "dance"; },
         "data/tutorials.json: tutorials[0].steps[2].action: \"dance\" is not one of show, hide, activate, "
         "deactivate, pulse, stopPulse, stopTime, startTime, wait, waitTap, waitKill, waitAimDrag, waitJoystick, "
         "waitLevelUp, waitPerk, waitExperience"},
        {"missing action", [](json& f) { f["tutorials"][0]["steps"][2].erase("action"); },
         "data/tutorials.json: tutorials[0].steps[2]: missing field \"action\""},
        {"missing target", [](json& f) { f["tutorials"][0]["steps"][1].erase("target"); },
         "data/tutorials.json: tutorials[0].steps[1]: missing field \"target\""},
        {"missing seconds", [](json& f) { f["tutorials"][0]["steps"][3].erase("seconds"); },
         "data/tutorials.json: tutorials[0].steps[3]: missing field \"seconds\""},
        {"a field the kind does not take", [](json& f) { f["tutorials"][0]["steps"][2]["seconds"] = 2; },
         "data/tutorials.json: tutorials[0].steps[2]: unknown field \"seconds\""},
        {"a hint the tutorial does not have", [](json& f) { f["tutorials"][0]["steps"][0]["hint"] = "Aim"; },
         "data/tutorials.json: tutorials[0].steps[0].hint: the tutorial has no hint \"Aim\""},
        {"no steps", [](json& f) { f["tutorials"][1]["steps"] = json::array(); },
         "data/tutorials.json: tutorials[1].steps: needs at least one step"},
        {"missing key", [](json& f) { f["tutorials"][1].erase("key"); },
         "data/tutorials.json: tutorials[1]: missing field \"key\""},
        {"duplicate key", [](json& f) { f["tutorials"][1]["key"] = "First"; },
         "data/tutorials.json: tutorials[1].key: duplicate tutorial key \"First\" (first at tutorials[0])"},
        {"biome past the last", [](json& f) { f["tutorials"][1]["biome"] = 3; },
         "data/tutorials.json: tutorials[1].biome: must be at most 2"},
        {"level past its biome's last", [](json& f) { f["tutorials"][1]["level"] = 3; },
         "data/tutorials.json: tutorials[1].level: must be at most 2"},
        {"level counted from 0 by mistake", [](json& f) { f["tutorials"][0]["level"] = 0; },
         "data/tutorials.json: tutorials[0].level: must be 1 or more"},
        {"two hints of one name", [](json& f) { f["tutorials"][0]["hints"][1]["name"] = "Move"; },
         "data/tutorials.json: tutorials[0].hints[1].name: another hint of this tutorial is called \"Move\""},
        {"a hand with neither target nor points", [](json& f) { f["tutorials"][0]["hints"][0]["hand"] = json::object(); },
         "data/tutorials.json: tutorials[0].hints[0].hand: needs either \"target\" or \"points\""},
        {"a point that is not two numbers", [](json& f) { f["tutorials"][0]["hints"][0]["hand"]["points"][1] = json::array({1}); },
         "data/tutorials.json: tutorials[0].hints[0].hand.points[1]: needs 2 numbers"},
        {"a zero timeout", [](json& f) { f["tutorials"][0]["steps"][1]["timeout"] = 0; },
         "data/tutorials.json: tutorials[0].steps[1].timeout: must be above 0 (or -1 for none)"},
        {"empty text", [](json& f) { f["tutorials"][0]["hints"][0]["text"] = ""; },
         "data/tutorials.json: tutorials[0].hints[0].text: must not be empty"},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so damage from one cannot reach the next.
        json file = GoodFile();
        c.breakIt(file);
        Game::DataErrors errors;
        Game::TutorialSettings settings;
        EXPECT_FALSE(Load(file, errors, settings)) << c.name;
        // The case name is added because a failure in this loop would otherwise not show which row
        // it came from.
        EXPECT_EQ(errors.Lines(), std::vector<std::string>{c.expected}) << c.name;
    }
}

}  // namespace
