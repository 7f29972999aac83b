/*
 * Turns the configured recipes into clips in the constructor, then serves a random variation of a
 * requested kind. Kinds count from 1 while the array counts from 0, so Clips and SetClips both
 * check InRange and then subtract one.
 */
#include "Game/Frontend/SFX/SoundLibrary.h"

#include "Engine/Audio/SoundSynth.h"
#include "Engine/Core/Random.h"

namespace Game {

namespace {

// Maps name by name instead of casting, so the two enumerations need not share their order.
Engine::Waveform ToEngine(SoundWaveform waveform) {
    switch (waveform) {
        case SoundWaveform::Sine: return Engine::Waveform::Sine;
        case SoundWaveform::Square: return Engine::Waveform::Square;
        case SoundWaveform::Triangle: return Engine::Waveform::Triangle;
        case SoundWaveform::Saw: return Engine::Waveform::Saw;
        case SoundWaveform::Noise: return Engine::Waveform::Noise;
    }
    // Reached only by a value outside the enumeration, which then sounds as a sine.
    return Engine::Waveform::Sine;
}

// The unsigned cast turns a negative value into a huge one, so the upper bound rejects it as well.
// Zero is refused because subtracting one from it would wrap around.
bool InRange(SoundType type) {
    const auto value = static_cast<std::size_t>(type);
    return value >= 1 && value <= SoundLibraryConfig::KIND_COUNT;
}

}  // namespace

// A plain field-by-field copy: a field added to the game's recipe has no effect on the sound until
// it is copied here too.
Engine::SoundRecipe SoundLibrary::ToEngineRecipe(const SoundClipRecipe& r) {
    Engine::SoundRecipe out;
    out.name = r.name;
    out.waveform = ToEngine(r.waveform);
    out.startFrequency = r.startFrequency;
    out.endFrequency = r.endFrequency;
    out.steps = r.steps;
    out.duration = r.duration;
    out.attack = r.attack;
    out.decay = r.decay;
    out.volume = r.volume;
    out.vibratoDepth = r.vibratoDepth;
    out.vibratoRate = r.vibratoRate;
    out.noiseMix = r.noiseMix;
    out.seed = r.seed;
    return out;
}

SoundLibrary::SoundLibrary(const SoundLibraryConfig& config, int sampleRate) {
    for (std::size_t value = 1; value <= SoundLibraryConfig::KIND_COUNT; ++value) {
        const auto type = static_cast<SoundType>(value);
        std::vector<Engine::AudioClipPtr> clips;
        for (const SoundClipRecipe& recipe : config.Clips(type))
            clips.push_back(Engine::SoundSynth::Render(ToEngineRecipe(recipe), sampleRate));
        SetClips(type, std::move(clips));
    }
}

const std::vector<Engine::AudioClipPtr>& SoundLibrary::Clips(SoundType type) const {
    // A static empty list gives the returned reference something lasting to point at when the kind
    // is out of range.
    static const std::vector<Engine::AudioClipPtr> NONE;
    return InRange(type) ? _clips[static_cast<std::size_t>(type) - 1] : NONE;
}

// Replaces the kind's whole list; for a kind out of range the clips are dropped.
void SoundLibrary::SetClips(SoundType type, std::vector<Engine::AudioClipPtr> clips) {
    if (InRange(type)) _clips[static_cast<std::size_t>(type) - 1] = std::move(clips);
}

Engine::AudioClipPtr SoundLibrary::GetClip(SoundType type) const { return GetClipFromList(Clips(type)); }

Engine::AudioClipPtr SoundLibrary::GetClipFromList(const std::vector<Engine::AudioClipPtr>& list) {
    if (list.empty()) return nullptr;
    // The upper bound has to be exclusive: three clips give Range(0, 3), and the valid indices are
    // 0 to 2.
    return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace Game
