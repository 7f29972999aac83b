#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/DependencyInjection/Container.h"
#include "Game/Backend/SFX/ISoundController.h"
#include "Game/Frontend/SFX/SoundLibrary.h"

namespace Game {

class SFXSound;

// Plays short effects for the whole application on a fixed set of voices made on its first frame.
// A request when every voice is busy is dropped: nothing is queued and no sound is cut short. The
// most recently finished voice is reused first.
class SoundController : public Engine::Component, public ISoundController {
public:
    using Interfaces = Engine::Interfaces<ISoundController>;

    static constexpr int DEFAULT_MAX_SFX = 16;
    static constexpr const char* SOUND_ON_KEY = "soundOn";
    static constexpr const char* HAPTICS_ON_KEY = "hapticsOn";

    // Set by the controller's template.
    int maxSFX = DEFAULT_MAX_SFX;
    void SetSFXSourceTemplate(Engine::ObjectTemplate voiceTemplate) { _sfxSourceTemplate = std::move(voiceTemplate); }
    void SetSoundLibrary(std::shared_ptr<const SoundLibrary> library) { _soundLibrary = std::move(library); }

    void PlaySound(SoundType soundType) override;

    void SpawnSFXSources();
    void OnSoundEnd(SFXSound& source);

    // Free voices (the last one is used next) and playing ones.
    const std::vector<SFXSound*>& FreeVoices() const { return _sfxSourcesToUse; }
    const std::vector<SFXSound*>& VoicesInUse() const { return _sfxSourcesInUse; }

    // The stored sound and haptics switches: listener volume 1 or 0, haptics on or off.
    static void ApplyStoredSwitches();

protected:
    void OnCreate() override { ApplyStoredSwitches(); }
    void OnFirstFrame() override { SpawnSFXSources(); }

private:
    Engine::ObjectTemplate _sfxSourceTemplate;
    std::shared_ptr<const SoundLibrary> _soundLibrary;
    // A stack: push_back and pop_back. Both are reserved for maxSFX, so playing never allocates.
    std::vector<SFXSound*> _sfxSourcesToUse;
    std::vector<SFXSound*> _sfxSourcesInUse;
};

}  // namespace Game
