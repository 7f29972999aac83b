#pragma once

#include <array>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/SoundRecipe.h"
#include "Game/Backend/SFX/SoundClipRecipe.h"
#include "Game/Backend/SFX/SoundLibraryConfig.h"
#include "Game/Backend/SFX/SoundType.h"

namespace Game {

// The clip variations of every sound kind, rendered once from the designer's recipes so nothing
// is synthesised during play.
class SoundLibrary {
public:
    SoundLibrary() = default;
    // Renders every recipe of `config` at `sampleRate`; the same config gives the same samples.
    SoundLibrary(const SoundLibraryConfig& config, int sampleRate);

    // A random clip of the kind; none for None, for values outside the enumeration and for a kind
    // without clips.
    Engine::AudioClipPtr GetClip(SoundType type) const;
    // A clip drawn uniformly with the shared random generator; none for an empty list.
    static Engine::AudioClipPtr GetClipFromList(const std::vector<Engine::AudioClipPtr>& list);

    const std::vector<Engine::AudioClipPtr>& Clips(SoundType type) const;
    void SetClips(SoundType type, std::vector<Engine::AudioClipPtr> clips);

    static Engine::SoundRecipe ToEngineRecipe(const SoundClipRecipe& recipe);

private:
    std::array<std::vector<Engine::AudioClipPtr>, SoundLibraryConfig::KIND_COUNT> _clips;
};

}  // namespace Game
