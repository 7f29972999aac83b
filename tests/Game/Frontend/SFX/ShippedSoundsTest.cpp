/*
 * Loads the game's real sound data, renders every clip through the sound library at the default
 * sample rate and holds the results to limits on peak, average loudness, length and variety.
 * Nothing is played: the measures come straight from the samples, so a change to the data alone
 * can fail this test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Engine/Audio/SoundSynth.h"
#include "Game/Backend/Data/LoadSounds.h"
#include "Game/Frontend/SFX/SoundLibrary.h"

namespace {

using Game::SoundType;

// Sums in double to keep precision over many samples; an empty clip divides by 1 and gives 0.
float Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, samples.size()))));
}

// The floor keeps log10 away from zero: pure silence reads as -120 dB, not minus infinity.
float Decibels(float level) { return 20.0f * std::log10(std::max(level, 1e-6f)); }

// The shipped clips as the game renders them: headroom for several voices at once, short enough
// that 16 voices are plenty, no kind drowning the others, and variations that really differ.
TEST(ShippedSoundsTest, ClipsAreShortBelowMinusThreeDecibelsBalancedAndDistinct) {
    Game::DataErrors errors;
    Game::SoundLibraryConfig config;
    ASSERT_TRUE(Game::LoadSounds(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, config))
        << errors.Lines().front();
    const Game::SoundLibrary library(config, Engine::SoundSynth::DEFAULT_SAMPLE_RATE);

    int clips = 0, shortClips = 0;
    // A kind numbered above 13 is not covered until this bound is raised.
    for (int value = 1; value <= 13; ++value) {
        const auto type = static_cast<SoundType>(value);
        const auto& list = library.Clips(type);
        ASSERT_EQ(list.size(), config.Clips(type).size()) << Game::ToString(type);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& clip = *list[i];
            const std::string label = clip.Name() + " (" + std::string(Game::ToString(type)) + ")";
            EXPECT_LT(Decibels(clip.Peak()), -3.0f) << label;
            const float rms = Decibels(Rms(clip.Samples()));
            EXPECT_GT(rms, -21.0f) << label << " is too quiet beside the others";
            EXPECT_LT(rms, -10.0f) << label << " is too loud beside the others";
            EXPECT_LE(clip.Duration(), 0.6f) << label;
            shortClips += clip.Duration() < 0.4f ? 1 : 0;
            ++clips;
            // Compares with earlier clips of the same kind only, so each pair is checked once.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_NE(clip.Samples(), list[j]->Samples()) << label << " repeats " << list[j]->Name();
        }
    }
    // Three quarters in whole numbers: of 20 clips, at least 15.
    EXPECT_GE(shortClips * 4, clips * 3) << "most clips last under 0.4 s";
}

}  // namespace
