/*
 * Writes a clip as a complete WAV file in memory: a 44-byte header followed by 16-bit samples.
 * Pitch is baked in by changing the number of samples while the header keeps the output rate, so
 * ResampledLength decides both the size fields and the resampling step. A length of 0 gives a
 * header with no data.
 */
#include "Engine/Audio/WavEncoder.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// WAV numbers are little-endian: 0x1234 is written as 34 12.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}
// Copies exactly four characters, without the terminator.
void PutTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::int16_t ToPcm(float v) {
    // Levels beyond full scale are clipped; otherwise the 16-bit conversion could wrap to the
    // opposite sign.
    const float c = std::clamp(v, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(c * 32767.0f));
}

}  // namespace

std::size_t WavEncoder::ResampledLength(std::size_t sourceLength, int sourceRate, int outputRate, float pitch) {
    // The negated test also rejects a NaN pitch.
    if (sourceLength == 0 || sourceRate <= 0 || outputRate <= 0 || !(pitch > 0.0f)) return 0;
    // At equal rates, pitch 2 gives a ratio of 0.5, so 1000 samples become 500. Non-empty input
    // yields at least one sample.
    const double ratio = static_cast<double>(outputRate) / (static_cast<double>(sourceRate) * pitch);
    return std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(static_cast<double>(sourceLength) * ratio)));
}

std::vector<std::uint8_t> WavEncoder::Encode(const AudioClip& clip, int outputRate, float pitch) {
    const auto& src = clip.Samples();
    const std::size_t length = ResampledLength(src.size(), clip.SampleRate(), outputRate, pitch);
    const auto dataBytes = static_cast<std::uint32_t>(length * 2);

    std::vector<std::uint8_t> out;
    out.reserve(HEADER_SIZE + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36, plus the data.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);                                     // PCM format chunk size
    Put16(out, 1);                                      // PCM
    Put16(out, 1);                                      // mono
    Put32(out, static_cast<std::uint32_t>(outputRate));
    Put32(out, static_cast<std::uint32_t>(outputRate) * 2);  // byte rate
    Put16(out, 2);                                      // block align
    Put16(out, 16);                                     // bits per sample
    PutTag(out, "data");
    Put32(out, dataBytes);

    // Linear interpolation is plenty for short synthetic effects.
    const double step = length > 0 ? static_cast<double>(src.size()) / static_cast<double>(length) : 0.0;
    for (std::size_t i = 0; i < length; ++i) {
        const double pos = static_cast<double>(i) * step;
        const auto index = static_cast<std::size_t>(pos);
        const float frac = static_cast<float>(pos - static_cast<double>(index));
        const float a = src[std::min(index, src.size() - 1)];
        // Past the end the last sample is repeated, so the final blend stays within the source.
        const float b = src[std::min(index + 1, src.size() - 1)];
        const auto pcm = static_cast<std::uint16_t>(ToPcm(a + (b - a) * frac));
        Put16(out, pcm);
    }
    return out;
}

}  // namespace Engine
