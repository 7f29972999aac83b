/*
 * Converts waveforms to and from the lower-case names used in the data.
 */
#include "Game/Backend/SFX/SoundWaveform.h"

#include <array>

namespace Game {

namespace {
// Listed in enumerator order, since the position is the value: "triangle" at index 2 parses to
// Triangle.
constexpr std::array<std::string_view, 5> NAMES{"sine", "square", "triangle", "saw", "noise"};
}  // namespace

std::string_view ToString(SoundWaveform waveform) {
    const auto index = static_cast<std::size_t>(waveform);
    return index < NAMES.size() ? NAMES[index] : std::string_view("unknown");
}

std::optional<SoundWaveform> ParseSoundWaveform(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<SoundWaveform>(i);
    // Matching is case-sensitive, so "Sine" gives no value.
    return std::nullopt;
}

}  // namespace Game
