#pragma once

#include <optional>
#include <string_view>

namespace Game {

// The oscillator of a synthesised clip, written in lower case in the data ("sine", "noise", ...).
enum class SoundWaveform { Sine, Square, Triangle, Saw, Noise };

std::string_view ToString(SoundWaveform waveform);
std::optional<SoundWaveform> ParseSoundWaveform(std::string_view name);

}  // namespace Game
