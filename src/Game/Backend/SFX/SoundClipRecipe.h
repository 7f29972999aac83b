#pragma once

#include <cstdint>
#include <string>

#include "Game/Backend/SFX/SoundWaveform.h"

namespace Game {

// Designer data for one synthesised clip (sounds.json). The scene layer renders it once at start-up.
struct SoundClipRecipe {
    std::string name;
    SoundWaveform waveform = SoundWaveform::Square;
    // Hz, swept exponentially from start to end; for noise the rate a new random level is drawn.
    float startFrequency = 440.0f;
    float endFrequency = 440.0f;
    // 0 glides; 2 or more plays that many notes between the two frequencies.
    int steps = 0;
    float duration = 0.2f;  // seconds
    float attack = 0.005f;  // linear rise, seconds
    float decay = 0.1f;     // linear fall at the end, seconds
    float volume = 0.6f;    // peak level
    float vibratoDepth = 0.0f;  // fraction of the frequency
    float vibratoRate = 0.0f;   // Hz
    float noiseMix = 0.0f;      // share of white noise in a tonal waveform
    std::uint32_t seed = 1;     // noise is drawn from it, so a clip renders the same every time
};

}  // namespace Game
