#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Audio/AudioClip.h"

namespace Engine {

// Packs a clip as a 16-bit mono RIFF/WAVE file in memory, resampled to the output rate and played
// back at the given pitch (2 = an octave up and half as long). The mixer loads it like any file.
class WavEncoder {
public:
    static constexpr std::size_t HEADER_SIZE = 44;

    static std::vector<std::uint8_t> Encode(const AudioClip& clip, int outputRate, float pitch = 1.0f);
    // Samples the encoded file holds.
    static std::size_t ResampledLength(std::size_t sourceLength, int sourceRate, int outputRate, float pitch);
};

}  // namespace Engine
