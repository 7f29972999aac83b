/*
 * Tests the samples that SoundSynth renders from a recipe. The preset tests run the same checks on
 * each listed preset: length, peak, quiet ends and repeatable output. The others build recipes by
 * hand and judge pitch by counting zero crossings within a time window, which avoids comparing
 * against stored samples. The last test feeds in values far out of range and expects finite output
 * within the unit range.
 */
#include "Engine/Audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Audio/SoundPresets.h"

namespace {

using Engine::SoundPresets;
using Engine::SoundRecipe;
using Engine::SoundSynth;
using Engine::Waveform;

// Sign changes in [begin, end) seconds: about twice the frequency times the window's length.
int ZeroCrossings(const std::vector<float>& s, int rate, float begin, float end) {
    // The end is limited to the sample count, so a window may reach past the sound. Zero counts as
    // positive, so a sample that lands exactly on zero does not add a crossing of its own.
    int count = 0;
    const auto first = static_cast<std::size_t>(begin * static_cast<float>(rate));
    const auto last = std::min(s.size(), static_cast<std::size_t>(end * static_cast<float>(rate)));
    for (std::size_t i = first + 1; i < last; ++i)
        if ((s[i - 1] < 0.0f) != (s[i] < 0.0f)) ++count;
    return count;
}

struct PresetCase {
    // Becomes part of the generated test's name, so it must be unique and hold only characters
    // that GoogleTest accepts there.
    const char* label;
    SoundRecipe recipe;
};

class SoundPresetTest : public ::testing::TestWithParam<PresetCase> {};

TEST_P(SoundPresetTest, LengthRatePeakAndEnvelopeEdges) {
    const SoundRecipe& r = GetParam().recipe;
    for (int rate : {22050, 44100, 48000}) {
        SCOPED_TRACE(rate);
        auto clip = SoundSynth::Render(r, rate);
        EXPECT_EQ(clip->SampleRate(), rate);
        // The length is rounded to the nearest sample, so the clip's duration may differ slightly
        // from the recipe's; the next check allows one sample period.
        EXPECT_EQ(clip->Samples().size(), static_cast<std::size_t>(std::lround(r.duration * static_cast<float>(rate))));
        EXPECT_NEAR(clip->Duration(), r.duration, 1.0f / static_cast<float>(rate));
        EXPECT_LE(clip->Peak(), r.volume + 1e-6f);
        EXPECT_GE(clip->Peak(), 0.5f * r.volume) << "the envelope should reach near full level";
        // Starts and ends near silence, so there are no clicks.
        EXPECT_LT(std::fabs(clip->Samples().front()), 0.01f);
        EXPECT_LT(std::fabs(clip->Samples().back()), 0.02f);
    }
}

TEST_P(SoundPresetTest, SameRecipeGivesSameSamples) {
    const SoundRecipe& r = GetParam().recipe;
    // Exact equality holds only if noise comes from the recipe's seed and no state is kept between
    // renders.
    EXPECT_EQ(SoundSynth::RenderSamples(r), SoundSynth::RenderSamples(r));
}

INSTANTIATE_TEST_SUITE_P(Presets, SoundPresetTest,
                         ::testing::Values(PresetCase{"Blip", SoundPresets::Blip()},
                                           PresetCase{"Thud", SoundPresets::Thud()},
                                           PresetCase{"Zap", SoundPresets::Zap()},
                                           PresetCase{"Explosion", SoundPresets::Explosion()},
                                           PresetCase{"PickupChime", SoundPresets::PickupChime()}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(SoundSynthTest, NoiseDependsOnTheSeedOnly) {
    SoundRecipe a = SoundPresets::Explosion();
    SoundRecipe b = a;
    b.seed = a.seed + 1;
    EXPECT_NE(SoundSynth::RenderSamples(a), SoundSynth::RenderSamples(b));

    SoundRecipe tone = SoundPresets::Thud();  // noise mixed into a tone follows the seed too
    SoundRecipe tone2 = tone;
    tone2.seed = 99;
    EXPECT_NE(SoundSynth::RenderSamples(tone), SoundSynth::RenderSamples(tone2));
}

TEST(SoundSynthTest, SweepMovesFromStartToEndFrequency) {
    SoundRecipe r;
    r.waveform = Waveform::Sine;
    r.startFrequency = 200.0f;
    r.endFrequency = 2000.0f;
    r.duration = 1.0f;
    // With no attack or decay, the envelope does not fade the edges where the windows below are
    // counted.
    r.attack = r.decay = 0.0f;
    const int rate = 44100;
    auto s = SoundSynth::RenderSamples(r, rate);
    // Exponential sweep: about 225 Hz over the first tenth, about 1790 Hz over the last.
    EXPECT_NEAR(ZeroCrossings(s, rate, 0.0f, 0.1f), 45, 5);
    // An exponential sweep from 200 to 2000 Hz averages about 1790 Hz here, and 1790 x 0.1 s x 2
    // crossings gives about 358. A linear sweep would give about 390 and fail.
    EXPECT_NEAR(ZeroCrossings(s, rate, 0.9f, 1.0f), 357, 10);

    r.endFrequency = r.startFrequency = 440.0f;  // steady tone
    s = SoundSynth::RenderSamples(r, rate);
    // 440 Hz for 0.5 s is 220 cycles, with two crossings each.
    EXPECT_NEAR(ZeroCrossings(s, rate, 0.0f, 0.5f), 440, 3);
}

TEST(SoundSynthTest, StepsPlayDiscreteNotes) {
    SoundRecipe r;
    r.waveform = Waveform::Triangle;
    r.startFrequency = 500.0f;
    r.endFrequency = 2000.0f;
    r.steps = 3;  // 500, 1000, 2000 Hz for 0.3 s each
    r.duration = 0.9f;
    r.attack = r.decay = 0.0f;
    const int rate = 44100;
    auto s = SoundSynth::RenderSamples(r, rate);
    // Each window sits 0.05 s inside its note, clear of the pitch changes at 0.3 and 0.6 s. The
    // first holds 0.2 s of 500 Hz, which is 100 cycles or 200 crossings; the count doubles with
    // each note.
    EXPECT_NEAR(ZeroCrossings(s, rate, 0.05f, 0.25f), 200, 3);
    EXPECT_NEAR(ZeroCrossings(s, rate, 0.35f, 0.55f), 400, 3);
    EXPECT_NEAR(ZeroCrossings(s, rate, 0.65f, 0.85f), 800, 3);
}

TEST(SoundSynthTest, EnvelopeLongerThanTheSoundIsFittedIn) {
    SoundRecipe r;
    r.waveform = Waveform::Square;
    r.duration = 0.1f;
    // Attack and decay ask for 2 s inside a 0.1 s sound. Unless they are shortened to fit, the
    // level would reach only a small part of the 0.5 volume.
    r.attack = 1.0f;
    r.decay = 1.0f;
    r.volume = 0.5f;
    auto clip = SoundSynth::Render(r);
    EXPECT_GT(clip->Peak(), 0.45f);
}

TEST(SoundSynthTest, OutOfRangeDataStaysFiniteAndInRange) {
    SoundRecipe r;
    r.startFrequency = -5.0f;
    r.endFrequency = 1e9f;
    r.duration = 0.0f;
    r.volume = 7.0f;
    r.noiseMix = 3.0f;
    r.vibratoDepth = 50.0f;
    r.vibratoRate = 10.0f;
    auto s = SoundSynth::RenderSamples(r);
    // Even a duration of 0 must give at least one sample; it also keeps the loop below from
    // passing without checking anything.
    ASSERT_FALSE(s.empty());
    for (float v : s) {
        ASSERT_TRUE(std::isfinite(v));
        ASSERT_LE(std::fabs(v), 1.0f);
    }
    // A NaN volume must count as silence, since multiplying by it would turn the samples into NaN.
    r.volume = std::nanf("");
    for (float v : SoundSynth::RenderSamples(r)) ASSERT_EQ(v, 0.0f);
}

}  // namespace
