/*
 * Converts waveforms to and from their data-file names through one table, so both directions
 * agree.
 */
#include "Engine/Audio/SoundRecipe.h"

#include <array>
#include <utility>

namespace Engine {
namespace {
constexpr std::array<std::pair<Waveform, std::string_view>, 5> NAMES{{
    {Waveform::Sine, "sine"},
    {Waveform::Square, "square"},
    {Waveform::Triangle, "triangle"},
    {Waveform::Saw, "saw"},
    {Waveform::Noise, "noise"},
}};
}

std::string_view WaveformName(Waveform waveform) {
    for (auto& [w, name] : NAMES)
        if (w == waveform) return name;
    // Fallback for a value that is not in the table.
    return "sine";
}

// The match is exact, so "Sine" gives nullopt.
std::optional<Waveform> WaveformFromName(std::string_view name) {
    for (auto& [w, n] : NAMES)
        if (n == name) return w;
    return std::nullopt;
}

}  // namespace Engine
