// Golden screenshots: each screen a player meets, reached from a prepared save through taps and
// keys as a player would, drawn in a 1080 x 1920 window under a virtual X server on the fixed
// clock, and compared with its reference picture in tests/data/golden (kept at half size).
//
// A screen that the shipped designer data makes slow to reach (a win takes most of a minute) plays
// on a copy of the data with a few values changed: the row lists its edits.
//
// To add a screen: add a row to GOLDEN_CASES, then write its picture with
//   scripts/refresh_goldens.sh build/test
// and look at tests/data/golden/<name>.png before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Storage/SqliteKeyValueStore.h"
#include "Support/DataCopy.h"
#include "Support/GoldenImage.h"
#include "Support/RunCommand.h"

namespace {

namespace fs = std::filesystem;
using Save = std::vector<std::pair<const char*, int>>;
using TestSupport::DataCopy;
// One change to a copy of the designer data.
using DataEdit = std::function<void(const DataCopy&)>;

struct GoldenCase {
    const char* name;               // tests/data/golden/<name>.png
    Save save;                      // stored progress, on top of a player's second launch
    std::vector<std::string> args;  // more of the game's arguments: --scene, --tap PATH, --key NAME, --autoplay
    int frames;                     // the picture is the last of these frames (60 a second of play)
    std::vector<DataEdit> data = {};  // edits to a copy of assets/data, played with --data-dir; none: the shipped data
};

void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.name;
}

// Biome 2 (Ember Canyon) at its third level, with some gold: one passed biome before it, one locked after.
Save MidGame(Save more = {}) {
    Save save{{"currentBiome", 1}, {"currentBiomeLevel", 2}, {"currentLevel", 7}, {"CurrencyAmount", 120}};
    save.insert(save.end(), more.begin(), more.end());
    return save;
}

// On top of `save`, every shipped tutorial done, as for a player who went through them.
Save TutorialsDone(Save save) {
    for (const char* key : {"TutorialFirstSteps", "TutorialAimModes", "TutorialFirstLevelUp"}) save.emplace_back(key, 1);
    return save;
}

// The perk `id` unlocks at `level` (0-based) of `biome` instead of its shipped position.
DataEdit PerkUnlockedAt(std::string id, int biome, int level) {
    return [id, biome, level](const DataCopy& copy) {
        copy.Edit("perks.json", [&](nlohmann::json& json) {
            DataCopy::Entry(json["perks"], "id", id)["unlock"] = {{"biome", biome}, {"level", level}};
        });
    };
}

// The first level is one kamikaze in the middle lane that one ball kills, coming at once: the
// gun wins the level in a few seconds with nobody touching the screen.
const DataEdit ONE_WEAK_ENEMY = [](const DataCopy& copy) {
    copy.Edit("levels.json", [](nlohmann::json& json) { json["levels"][0]["waves"] = {"..k.."}; });
    copy.Edit("enemies.json", [](nlohmann::json& json) { DataCopy::Entry(json["enemies"], "id", "kamikaze")["maxHp"] = 1; });
    copy.Edit("enemy_scene.json", [](nlohmann::json& json) { json["lanes"]["delayBetweenFirstWave"] = 0.0; });
};

// The debug dock (frame rate, enemies left, the panel's button) in the top left corner, over the
// HUD's biome name, instead of over the level-up cards and the pause panel's title.
const DataEdit DOCK_TOP_LEFT = [](const DataCopy& copy) {
    copy.Edit("debug.json", [](nlohmann::json& json) {
        json["layout"]["gameplayDock"]["anchor"] = {0, 1};
        json["layout"]["gameplayDock"]["position"] = {24, -16};
    });
};

// A level-up as the debug tools give one: open the dock, press the button, close the panel so
// the level-up screen is in front.
std::vector<std::string> DebugLevelUp() {
    return {"--tap", "DebugCanvas/Dock/Open", "--tap", "DebugCanvas/Panel/Player/LevelUp", "--tap",
            "DebugCanvas/Panel/Header/Close"};
}

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

constexpr const char* CARD0 = "LevelUpCanvas/LevelUp/Content/Cards/Card0";
constexpr const char* CARD1 = "LevelUpCanvas/LevelUp/Content/Cards/Card1";

// A step waits a third of a second once its control is shown (InputScript::SETTLE_FRAMES); the
// pop-ins have settled a second after the last step.
const GoldenCase GOLDEN_CASES[] = {
    {"menu-current", MidGame(), {}, 60},
    {"menu-passed", MidGame(), {"--tap", "MenuCanvas/PreviousBiome"}, 90},
    {"menu-locked", MidGame(), {"--tap", "MenuCanvas/NextBiome"}, 90},
    {"upgrades-affordable", MidGame({{"CurrencyAmount", 640}, {"MetaStatisticMaxHealth_UpgradeLevel", 20}}),
     {"--tap", "MenuCanvas/Upgrades"}, 90},
    {"upgrades-unaffordable", MidGame({{"CurrencyAmount", 35}, {"MetaStatisticAttack_UpgradeLevel", 2}}),
     {"--tap", "MenuCanvas/Upgrades"}, 90},
    // Seven seconds into biome 1 level 1 for a player past the tutorials: the first wave has
    // entered, the gun has fired.
    {"combat-in-play", TutorialsDone({{"currentBiome", 0}}), {"--scene", "Gameplay"}, 420},
    // A first-time player: the move hint holds the game until they drag.
    {"tutorial-move", {{"currentBiome", 0}}, {"--scene", "Gameplay"}, 120},
    // Gold for an upgrade at the start of a run: the upgrade window above tap-to-play.
    {"tap-to-play", TutorialsDone({{"currentBiome", 0}, {"CurrencyAmount", 300}}), {"--scene", "Gameplay"}, 90},
    // The debug tools, opened through the --debug dock, in the menu and in play.
    {"debug-menu", MidGame(), {"--debug", "--tap", "DebugCanvas/Dock/Open"}, 90},
    {"debug-play", TutorialsDone({{"currentBiome", 0}}), {"--debug", "--scene", "Gameplay", "--tap", "DebugCanvas/Dock/Open"},
     120},
    // A loss (the debug kill) and its panel 2.6 s later, revive still on offer.
    {"lose-revive", TutorialsDone({{"currentBiome", 0}}),
     {"--debug", "--scene", "Gameplay", "--tap", "DebugCanvas/Dock/Open", "--tap", "DebugCanvas/Panel/Player/KillPlayer",
      "--tap", "DebugCanvas/Panel/Header/Close"},
     360},
    // The level-up screen from a debug level-up: three cards where many perks are unlocked, one
    // where a single perk is (the shipped first level unlocks two: the second moves on a level).
    {"levelup-three", TutorialsDone(MidGame({{"CurrencyAmount", 30}})), Concat({{"--debug", "--scene", "Gameplay"}, DebugLevelUp()}), 150,
     {DOCK_TOP_LEFT}},
    {"levelup-one", TutorialsDone({{"currentBiome", 0}}), Concat({{"--debug", "--scene", "Gameplay"}, DebugLevelUp()}), 150,
     {DOCK_TOP_LEFT, PerkUnlockedAt("vitality", 0, 1)}},
    // Two perks picked on two level-ups (the middle card of the first offer is a statistic, the
    // first of the second a ball), then Escape: the pause panel with the owned perks.
    {"pause-perks", TutorialsDone(MidGame({{"CurrencyAmount", 30}})),
     Concat({{"--debug", "--scene", "Gameplay"}, DebugLevelUp(), {"--tap", CARD1}, DebugLevelUp(), {"--tap", CARD0},
             {"--key", "Escape"}}),
     240, {DOCK_TOP_LEFT}},
    // The first level won by the gun alone: the win panel with the perks the second level
    // unlocks (two of them here, to show the row), and without any.
    {"win-perks", TutorialsDone({{"currentBiome", 0}}), {"--scene", "Gameplay"}, 420,
     {ONE_WEAK_ENEMY, PerkUnlockedAt("frost_ball", 0, 1)}},
    {"win-no-perks", TutorialsDone({{"currentBiome", 0}}), {"--scene", "Gameplay"}, 420,
     {ONE_WEAK_ENEMY, PerkUnlockedAt("quick_trigger", 0, 2)}},
};

// A pixel counts as changed when a channel is off by more than this (of 255), and the picture
// fails when more than this share of its pixels changed (518 of 540 x 960). Software GL draws the
// same picture twice to the bit, with one rasteriser thread or many; the slack is for another
// machine's rounding of soft edges. A button moved by 10 px changes 0.8 % of the menu, one label
// two points smaller 0.14 %.
constexpr int CHANNEL_TOLERANCE = 24;
constexpr double MAX_CHANGED_SHARE = 0.001;

bool XvfbWorks() {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) return false;
    return std::system("xvfb-run -a true >/dev/null 2>&1") == 0;
}

bool EnvSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value && std::string(value) != "0";
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

void WriteSave(const fs::path& dir, const Save& save) {
    auto store = Engine::SqliteKeyValueStore::Open(dir / "save.db");
    // Not the first launch: the game opens the menu, as it does for a returning player.
    store->SetInt("FirstTry", 1);
    for (const auto& [key, value] : save) store->SetInt(key, value);
    store->Flush();
}

TestSupport::CommandResult RunGame(const GoldenCase& c, const fs::path& saveDir, const fs::path& png,
                                   const fs::path& dataDir) {
    std::string command = "env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1080x1920x24' " +
                          std::string(LB_GAME_EXE) + " --window 1080x1920 --fixed-clock --no-frame-cap --seed 1234" +
                          " --frames " + std::to_string(c.frames) + " --save-dir " + Quoted(saveDir.string()) +
                          " --screenshot " + Quoted(png.string());
    if (!dataDir.empty()) command += " --data-dir " + Quoted(dataDir.string());
    for (const std::string& arg : c.args) command += " " + Quoted(arg);
    TestSupport::CommandResult r = TestSupport::RunCommand(command);
    // Golden runs go in parallel, and two xvfb-run -a may pick the same display: once more.
    if (r.status != 0 && r.output.find("Xvfb failed to start") != std::string::npos) r = TestSupport::RunCommand(command);
    return r;
}

class GoldenScreen : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenScreen, MatchesItsGolden) {
    if (!XvfbWorks()) GTEST_SKIP() << "xvfb-run is not available or cannot start a display";
    const GoldenCase& c = GetParam();
    const fs::path saveDir = TestSupport::FreshDir(std::string("golden-") + c.name);
    const fs::path out(LB_GOLDEN_OUT);
    fs::create_directories(out);
    const fs::path shotFile = out / (std::string(c.name) + ".png");
    fs::remove(shotFile);
    WriteSave(saveDir, c.save);
    std::unique_ptr<DataCopy> data;
    if (!c.data.empty()) {
        data = std::make_unique<DataCopy>(std::string("golden-data-") + c.name);
        for (const DataEdit& edit : c.data) edit(*data);
    }

    const TestSupport::CommandResult r = RunGame(c, saveDir, shotFile, data ? data->Dir() : fs::path());
    fs::remove_all(saveDir);
    data.reset();
    ASSERT_EQ(r.status, 0) << r.output;
    const TestSupport::Image shot = TestSupport::LoadPng(shotFile);
    ASSERT_FALSE(shot.Empty()) << "no screenshot in " << shotFile << "\n" << r.output;
    ASSERT_EQ(shot.width, 1080);
    ASSERT_EQ(shot.height, 1920);
    const TestSupport::Image actual = TestSupport::HalfSize(shot);
    if (const char* copyTo = std::getenv("LB_SCREENSHOT_DIR"); copyTo && *copyTo)
        fs::copy_file(shotFile, fs::path(copyTo) / shotFile.filename(), fs::copy_options::overwrite_existing);

    const fs::path goldenFile = fs::path(LB_GOLDEN_DIR) / (std::string(c.name) + ".png");
    if (EnvSet("LB_GOLDEN_REFRESH")) {
        ASSERT_TRUE(TestSupport::SavePng(goldenFile, actual)) << "could not write " << goldenFile;
        std::printf("refreshed %s\n", goldenFile.c_str());
        return;
    }
    const TestSupport::Image expected = TestSupport::LoadPng(goldenFile);
    ASSERT_FALSE(expected.Empty()) << "no golden " << goldenFile << ": write it with scripts/refresh_goldens.sh BUILD_DIR";
    const TestSupport::ImageDifference d = TestSupport::Compare(expected, actual, CHANNEL_TOLERANCE);
    if (d.sameSize && d.Share() <= MAX_CHANGED_SHARE) return;

    const fs::path actualFile = out / (std::string(c.name) + ".actual.png");
    const fs::path diffFile = out / (std::string(c.name) + ".diff.png");
    TestSupport::SavePng(actualFile, actual);
    TestSupport::SavePng(diffFile, TestSupport::DifferenceImage(expected, actual, CHANNEL_TOLERANCE));
    ADD_FAILURE() << c.name << " no longer looks like its golden: "
                  << (d.sameSize ? std::to_string(d.differing) + " of " + std::to_string(d.total) +
                                       " pixels changed (largest channel difference " + std::to_string(d.largest) + ")"
                                 : std::string("the sizes differ"))
                  << "\n  actual: " << actualFile.string() << "\n  changes (magenta): " << diffFile.string()
                  << "\n  golden: " << goldenFile.string()
                  << "\nIf the change is meant, refresh with scripts/refresh_goldens.sh BUILD_DIR and look at the pictures.";
}

INSTANTIATE_TEST_SUITE_P(GoldenScreens, GoldenScreen, ::testing::ValuesIn(GOLDEN_CASES), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (ch == '-') ch = '_';
    return name;
});

}  // namespace
