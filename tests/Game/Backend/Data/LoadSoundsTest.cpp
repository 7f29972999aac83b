/*
 * Runs Game::LoadSounds on sound files and compares both the loaded library and the error lines.
 * GoodFile builds a valid document in memory, and Load writes it to a temporary directory and
 * loads it from there, so the tests go through real file reading. The mistake table damages one
 * thing in a fresh copy and expects exactly one message. Two tests call the loader directly: one
 * on an empty directory, one on the shipped assets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Backend/Data/LoadSounds.h"
#include "Game/Support/DataFileCase.h"
#include "Game/Support/TempDir.h"

namespace {

using nlohmann::json;
using Game::SoundType;

// Every kind once; BulletHitEnemy spells out every field, the others lean on the defaults.
json GoodFile() {
    // The first clip gives the values that the field-by-field checks read back. The second names
    // just three fields, so what the loader fills in by itself can be seen.
    json file = json::parse(R"({"sounds": {
        "BulletHitEnemy": [
            { "name": "tick", "waveform": "triangle", "startFrequency": 1400, "endFrequency": 480, "steps": 0,
              "duration": 0.06, "attack": 0.001, "decay": 0.05, "volume": 0.5, "vibratoDepth": 0.1,
              "vibratoRate": 30, "noiseMix": 0.25, "seed": 11 },
            { "waveform": "noise", "startFrequency": 900, "duration": 0.1 }
        ]
    }})");
    // Starts at 2 because the literal above already holds BulletHitEnemy; writing that key here
    // would replace its two clips with one. The outer json::array call keeps the value a list with
    // one object in it, since a kind takes a list of clips and not a bare clip.
    for (int value = 2; value <= 13; ++value)
        file["sounds"][std::string(Game::ToString(static_cast<SoundType>(value)))] =
            json::array({{{"waveform", "sine"}, {"startFrequency", 440}, {"duration", 0.1}}});
    return file;
}

// Messages are built from the "data" label and not from the temporary path, which is why the
// expected texts can be fixed strings. The directory object lives until the loader has returned.
bool Load(const json& file, Game::DataErrors& errors, Game::SoundLibraryConfig& out) {
    GameTest::TempDir dir;
    dir.Write("sounds.json", file.dump(2));
    return Game::LoadSounds(dir.Path(), "data", errors, out);
}

TEST(LoadSoundsTest, GoodFileLoadsEveryKindInOrderWithDefaultsForWhatIsLeftOut) {
    Game::DataErrors errors;
    Game::SoundLibraryConfig sounds;
    ASSERT_TRUE(Load(GoodFile(), errors, sounds)) << errors.Lines().front();
    // A kind without clips can still be asked for and gives an empty list.
    EXPECT_TRUE(sounds.Clips(SoundType::None).empty());
    for (int value = 2; value <= 13; ++value) EXPECT_EQ(sounds.Clips(static_cast<SoundType>(value)).size(), 1u);

    const auto& hits = sounds.Clips(SoundType::BulletHitEnemy);
    ASSERT_EQ(hits.size(), 2u);
    const Game::SoundClipRecipe& full = hits[0];
    EXPECT_EQ(full.name, "tick");
    EXPECT_EQ(full.waveform, Game::SoundWaveform::Triangle);
    EXPECT_FLOAT_EQ(full.startFrequency, 1400.0f);
    EXPECT_FLOAT_EQ(full.endFrequency, 480.0f);
    EXPECT_FLOAT_EQ(full.duration, 0.06f);
    EXPECT_FLOAT_EQ(full.attack, 0.001f);
    EXPECT_FLOAT_EQ(full.decay, 0.05f);
    EXPECT_FLOAT_EQ(full.volume, 0.5f);
    EXPECT_FLOAT_EQ(full.vibratoDepth, 0.1f);
    EXPECT_FLOAT_EQ(full.vibratoRate, 30.0f);
    EXPECT_FLOAT_EQ(full.noiseMix, 0.25f);
    EXPECT_EQ(full.seed, 11u);

    const Game::SoundClipRecipe& lean = hits[1];
    // An unnamed clip is called after its kind and its position in the list: the second clip has
    // index 1, hence BulletHitEnemy_1.
    EXPECT_EQ(lean.name, "BulletHitEnemy_1");
    EXPECT_EQ(lean.waveform, Game::SoundWaveform::Noise);
    EXPECT_FLOAT_EQ(lean.endFrequency, 900.0f);  // no end: a steady pitch
    EXPECT_EQ(lean.steps, 0);
    // Compared with a default-built recipe instead of a number, so changing the default volume
    // does not break this test.
    EXPECT_FLOAT_EQ(lean.volume, Game::SoundClipRecipe{}.volume);
    EXPECT_EQ(lean.seed, 1u);
}

TEST(LoadSoundsTest, EachMistakeIsOneLine) {
    // The return type must be spelled out: a plain lambda would return a copy of the clip, the
    // edit would be lost and the file would stay valid.
    auto clip = [](json& f, const char* kind, int i) -> json& { return f["sounds"][kind][i]; };
    const std::string tick = "data/sounds.json: sounds.BulletHitEnemy[0]";
    // Each case must cause one error and no follow-ups. With duration 0, the attack of 0.001 and
    // decay of 0.05 would also lie past the end, yet just the duration line is expected. The upper
    // limit for attack and decay is the clip's own duration, so 0.07 against a 0.06 clip gives
    // "from 0 to 0.06"; changing the duration in GoodFile changes those two messages.
    const GameTest::DataFileCase cases[] = {
        {"unknown sound type", [](json& f) { f["sounds"]["BulletHitEnemies"] = f["sounds"]["BulletHitWall"]; },
         "data/sounds.json: sounds.BulletHitEnemies: unknown sound type \"BulletHitEnemies\""},
        {"None given clips", [](json& f) { f["sounds"]["None"] = f["sounds"]["BulletHitWall"]; },
         "data/sounds.json: sounds.None: None never plays and takes no clips"},
        {"empty list", [](json& f) { f["sounds"]["UIDefault"] = json::array(); },
         "data/sounds.json: sounds.UIDefault: must list at least one clip"},
        {"not a list", [](json& f) { f["sounds"]["UIDefault"] = json::object(); },
         "data/sounds.json: sounds.UIDefault: must be a list of clips"},
        {"kind left out", [](json& f) { f["sounds"].erase("Lightning"); },
         "data/sounds.json: sounds: missing sound type \"Lightning\""},
        {"clip not an object", [](json& f) { f["sounds"]["UIDefault"][0] = 3; },
         "data/sounds.json: sounds.UIDefault[0]: must be an object"},
        {"unknown field", [&](json& f) { clip(f, "BulletHitEnemy", 0)["pitch"] = 2; },
         tick + ": unknown field \"pitch\""},
        {"missing waveform", [&](json& f) { clip(f, "BulletHitEnemy", 1).erase("waveform"); },
         "data/sounds.json: sounds.BulletHitEnemy[1]: missing field \"waveform\""},
        {"unknown waveform", [&](json& f) { clip(f, "BulletHitEnemy", 0)["waveform"] = "pulse"; },
         tick + ".waveform: \"pulse\" is not one of sine, square, triangle, saw, noise"},
        {"missing duration", [&](json& f) { clip(f, "BulletHitEnemy", 1).erase("duration"); },
         "data/sounds.json: sounds.BulletHitEnemy[1]: missing field \"duration\""},
        {"mistyped volume", [&](json& f) { clip(f, "BulletHitEnemy", 0)["volume"] = "loud"; },
         tick + ".volume: must be a number"},
        {"frequency too low", [&](json& f) { clip(f, "BulletHitEnemy", 0)["startFrequency"] = 5; },
         tick + ".startFrequency: must be from 20 to 20000"},
        {"frequency too high", [&](json& f) { clip(f, "BulletHitEnemy", 0)["endFrequency"] = 30000; },
         tick + ".endFrequency: must be from 20 to 20000"},
        {"no duration", [&](json& f) { clip(f, "BulletHitEnemy", 0)["duration"] = 0; },
         tick + ".duration: must be above 0 and at most 2"},
        {"long duration", [&](json& f) { clip(f, "BulletHitEnemy", 0)["duration"] = 2.5; },
         tick + ".duration: must be above 0 and at most 2"},
        {"silent", [&](json& f) { clip(f, "BulletHitEnemy", 0)["volume"] = 0; },
         tick + ".volume: must be above 0 and at most 1"},
        {"over full scale", [&](json& f) { clip(f, "BulletHitEnemy", 0)["volume"] = 1.2; },
         tick + ".volume: must be above 0 and at most 1"},
        {"attack past the end", [&](json& f) { clip(f, "BulletHitEnemy", 0)["attack"] = 0.07; },
         tick + ".attack: must be from 0 to 0.06"},
        {"negative decay", [&](json& f) { clip(f, "BulletHitEnemy", 0)["decay"] = -0.01; },
         tick + ".decay: must be from 0 to 0.06"},
        {"one step", [&](json& f) { clip(f, "BulletHitEnemy", 0)["steps"] = 1; },
         tick + ".steps: must be 0 (a glide) or from 2 to 16"},
        {"too much noise", [&](json& f) { clip(f, "BulletHitEnemy", 0)["noiseMix"] = 1.5; },
         tick + ".noiseMix: must be from 0 to 1"},
        {"vibrato too fast", [&](json& f) { clip(f, "BulletHitEnemy", 0)["vibratoRate"] = 500; },
         tick + ".vibratoRate: must be from 0 to 100"},
        {"negative seed", [&](json& f) { clip(f, "BulletHitEnemy", 0)["seed"] = -4; },
         tick + ".seed: must be 0 or more"},
        {"unknown top-level field", [](json& f) { f["music"] = json::object(); },
         "data/sounds.json: unknown field \"music\""},
    };
    for (const auto& c : cases) {
        json file = GoodFile();
        c.breakIt(file);
        Game::DataErrors errors;
        Game::SoundLibraryConfig sounds;
        EXPECT_FALSE(Load(file, errors, sounds)) << c.name;
        // Compares the whole list, so a second message fails the case as surely as a wrong one.
        EXPECT_EQ(errors.Lines(), std::vector<std::string>{c.expected}) << c.name;
    }
}

// Nothing is written to the directory. The missing file must be reported once, without a further
// line for each sound kind that could not be found in it.
TEST(LoadSoundsTest, MissingOrBrokenFileIsOneLine) {
    GameTest::TempDir dir;
    Game::DataErrors errors;
    Game::SoundLibraryConfig sounds;
    EXPECT_FALSE(Game::LoadSounds(dir.Path(), "data", errors, sounds));
    EXPECT_EQ(errors.Lines(), std::vector<std::string>{"data/sounds.json: is missing"});
}

TEST(LoadSoundsTest, ShippedFileGivesEveryKindButNoneTwoOrMoreVariations) {
    Game::DataErrors errors;
    Game::SoundLibraryConfig sounds;
    // LB_ASSETS_DIR has to be defined by the build as a string literal; the label differs from the
    // other tests because it is the text shown in messages.
    ASSERT_TRUE(Game::LoadSounds(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, sounds))
        << errors.Lines().front();
    // Starts at 1, unlike the loops above, so BulletHitEnemy is held to the minimum of two clips
    // as well.
    for (int value = 1; value <= 13; ++value)
        EXPECT_GE(sounds.Clips(static_cast<SoundType>(value)).size(), 2u) << Game::ToString(static_cast<SoundType>(value));
}

}  // namespace
