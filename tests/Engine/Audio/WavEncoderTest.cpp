/*
 * Tests turning a float clip into an in-memory 16-bit mono WAV file at a chosen output rate and
 * pitch. The length calculation is checked by itself first, then a whole file is encoded, its
 * header fields are read directly, and SDL loads it back as an independent reader.
 */
#include "Engine/Audio/WavEncoder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using Engine::AudioClip;
using Engine::WavEncoder;

std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // Little-endian, as WAV requires. The top byte is widened to unsigned before the shift so that
    // it cannot run into an int's sign bit. The caller must make sure four bytes exist at this
    // offset.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

TEST(WavEncoderTest, ResampledLengthFollowsRateAndPitch) {
    struct Case {
        std::size_t source;
        int sourceRate, outputRate;
        float pitch;
        std::size_t expected;
    } cases[] = {
        {44100, 44100, 44100, 1.0f, 44100}, {44100, 44100, 48000, 1.0f, 48000}, {22050, 22050, 44100, 1.0f, 44100},
        {44100, 44100, 44100, 2.0f, 22050}, {44100, 44100, 44100, 0.5f, 88200}, {0, 44100, 44100, 1.0f, 0},
        {10, 44100, 44100, 0.0f, 0},
    };
    // The length scales with output rate over source rate and shrinks with pitch: 44100 samples at
    // pitch 2 give 22050. A pitch of 0 gives 0 rather than a division by zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source << " @" << c.sourceRate << " -> " << c.outputRate << " x" << c.pitch);
        EXPECT_EQ(WavEncoder::ResampledLength(c.source, c.sourceRate, c.outputRate, c.pitch), c.expected);
    }
}

TEST(WavEncoderTest, WritesAWaveFileTheLibraryCanRead) {
    std::vector<float> samples(4410);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i % 100 < 50) ? 0.5f : -0.5f;
    AudioClip clip("square", samples, 44100);
    const auto wav = WavEncoder::Encode(clip, 48000, 1.0f);
    ASSERT_GE(wav.size(), WavEncoder::HEADER_SIZE);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVE", 4), 0);
    EXPECT_EQ(Read32(wav, 24), 48000u);
    // 4410 samples at 44100 Hz last 0.1 s, which is 4800 samples at 48000 Hz, with two bytes each.
    EXPECT_EQ(Read32(wav, 40), 4800u * 2u);
    // The RIFF size leaves out its own four bytes and the four-byte tag before it.
    EXPECT_EQ(Read32(wav, 4), wav.size() - 8);

    SDL_AudioSpec loaded{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    // The 1 makes SDL close the stream, also on failure. The stream reads the vector's memory in
    // place, so the vector must outlive this call.
    ASSERT_NE(SDL_LoadWAV_RW(rw, 1, &loaded, &buffer, &length), nullptr) << SDL_GetError();
    EXPECT_EQ(loaded.freq, 48000);
    EXPECT_EQ(loaded.channels, 1);
    EXPECT_EQ(loaded.format, AUDIO_S16LSB);
    ASSERT_EQ(length, 4800u * 2u);
    // The level survives the 16-bit conversion.
    std::int16_t first = 0;
    std::memcpy(&first, buffer, 2);
    // 0.5 of full scale is about 16384; the tolerance allows for scaling by 32767 or 32768 and for
    // rounding.
    EXPECT_NEAR(first, 16384, 2);
    SDL_FreeWAV(buffer);
}

}  // namespace
