#pragma once

#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/SoundRecipe.h"

namespace Engine {

// Turns a recipe into samples. The same recipe and rate always give the same samples: noise comes
// from the recipe's seed, never from the shared random generator.
class SoundSynth {
public:
    static constexpr int DEFAULT_SAMPLE_RATE = 44100;

    static std::vector<float> RenderSamples(const SoundRecipe& recipe, int sampleRate = DEFAULT_SAMPLE_RATE);
    static AudioClipPtr Render(const SoundRecipe& recipe, int sampleRate = DEFAULT_SAMPLE_RATE);
};

}  // namespace Engine
