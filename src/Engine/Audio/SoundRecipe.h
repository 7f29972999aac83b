#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Lower-case names as they appear in data files ("sine", "square", "triangle", "saw", "noise").
std::string_view WaveformName(Waveform waveform);
std::optional<Waveform> WaveformFromName(std::string_view name);

// Designer data for one synthesised sound effect. Plain fields so a data loader can fill it.
struct SoundRecipe {
    std::string name;
    Waveform waveform = Waveform::Square;
    // Pitch in Hz, swept exponentially from start to end over the sound. For noise it is the rate
    // at which a new random level is drawn, so low values rumble and high values hiss.
    float startFrequency = 440.0f;
    float endFrequency = 440.0f;
    // 0 glides; 2 or more plays that many discrete notes between the two frequencies (a chime).
    int steps = 0;
    float duration = 0.2f;  // seconds
    // Linear rise at the start and fall at the end, in seconds; scaled down to fit the duration.
    float attack = 0.005f;
    float decay = 0.1f;
    float volume = 0.6f;  // peak level in [0, 1]
    // Pitch wobble: depth as a fraction of the frequency, rate in Hz.
    float vibratoDepth = 0.0f;
    float vibratoRate = 0.0f;
    // Share of white noise mixed into a tonal waveform, in [0, 1].
    float noiseMix = 0.0f;
    std::uint32_t seed = 1;
};

}  // namespace Engine
