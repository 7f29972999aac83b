/*
 * Tests turning parsed JSON into a SoundRecipe. Good data yields a recipe with an empty error
 * text; bad data yields no value and a message that names the problem, without an exception.
 * Fields left out take the recipe's own defaults, apart from the end frequency, which follows the
 * start.
 */
#include "Engine/Audio/SoundRecipeJson.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::SoundRecipe;
using Engine::SoundRecipeFromJson;
using Engine::Waveform;
using nlohmann::json;

TEST(SoundRecipeJsonTest, ReadsEveryField) {
    const json data = json::parse(R"({
        "name": "pickup", "waveform": "triangle", "startFrequency": 988, "endFrequency": 1976,
        "steps": 3, "duration": 0.24, "attack": 0.002, "decay": 0.1, "volume": 0.5,
        "vibratoDepth": 0.01, "vibratoRate": 6, "noiseMix": 0.2, "seed": 42 })");
    // Starts non-empty to prove that a successful read clears old text.
    std::string error = "stale";
    auto r = SoundRecipeFromJson(data, &error);
    ASSERT_TRUE(r.has_value()) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(r->name, "pickup");
    EXPECT_EQ(r->waveform, Waveform::Triangle);
    EXPECT_FLOAT_EQ(r->startFrequency, 988.0f);
    EXPECT_FLOAT_EQ(r->endFrequency, 1976.0f);
    EXPECT_EQ(r->steps, 3);
    EXPECT_FLOAT_EQ(r->duration, 0.24f);
    EXPECT_FLOAT_EQ(r->attack, 0.002f);
    EXPECT_FLOAT_EQ(r->decay, 0.1f);
    EXPECT_FLOAT_EQ(r->volume, 0.5f);
    EXPECT_FLOAT_EQ(r->vibratoDepth, 0.01f);
    EXPECT_FLOAT_EQ(r->vibratoRate, 6.0f);
    EXPECT_FLOAT_EQ(r->noiseMix, 0.2f);
    EXPECT_EQ(r->seed, 42u);
}

TEST(SoundRecipeJsonTest, MissingFieldsKeepDefaultsAndAMissingEndHoldsThePitch) {
    auto r = SoundRecipeFromJson(json::parse(R"({"waveform": "noise", "startFrequency": 300})"));
    ASSERT_TRUE(r.has_value());
    // Comparing with a default-built recipe keeps the test valid when the defaults change.
    const SoundRecipe defaults;
    EXPECT_EQ(r->waveform, Waveform::Noise);
    // Not the default: with no end given, the pitch stays at the start's 300.
    EXPECT_FLOAT_EQ(r->endFrequency, 300.0f);
    EXPECT_FLOAT_EQ(r->duration, defaults.duration);
    EXPECT_FLOAT_EQ(r->volume, defaults.volume);
    EXPECT_EQ(r->seed, defaults.seed);
}

TEST(SoundRecipeJsonTest, BadDataIsReportedWithoutThrowing) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // Each text is valid JSON, so a failure comes from reading the fields and not from the parser.
    // A step count of 1.5 is refused, not cut to 1, and a duration of 0 is refused too.
    const Case cases[] = {
        {R"([1, 2])", "object"},
        {R"({"waveform": "kazoo"})", "kazoo"},
        {R"({"waveform": 3})", "waveform"},
        {R"({"name": 5})", "name"},
        {R"({"volume": "loud"})", "volume"},
        {R"({"steps": -1})", "steps"},
        {R"({"steps": 1.5})", "steps"},
        {R"({"seed": "x"})", "seed"},
        {R"({"duration": 0})", "duration"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        std::optional<SoundRecipe> r;
        EXPECT_NO_THROW(r = SoundRecipeFromJson(json::parse(c.text), &error));
        EXPECT_FALSE(r.has_value());
        // The message must contain the offending field or value, so that whoever edits the data
        // can find it.
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

}  // namespace
