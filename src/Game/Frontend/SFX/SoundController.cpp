/*
 * Moves voices between a free stack and an in-use list. Spawning fills the stack, PlaySound moves
 * its top voice to the list, and the voice's end callback brings it back through OnSoundEnd.
 */
#include "Game/Frontend/SFX/SoundController.h"

#include <algorithm>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Haptics/Haptics.h"
#include "Engine/Storage/Prefs.h"
#include "Game/Frontend/SFX/SFXSound.h"

namespace Game {

void SoundController::ApplyStoredSwitches() {
    // A key that was never stored counts as on; a stored value other than 1 counts as off.
    Engine::AudioListener::SetVolume(Engine::Prefs::GetInt(SOUND_ON_KEY, 1) == 1 ? 1.0f : 0.0f);
    Engine::Haptics::SetEnabled(Engine::Prefs::GetInt(HAPTICS_ON_KEY, 1) == 1);
}

void SoundController::SpawnSFXSources() {
    // A negative maxSFX counts as zero, which leaves no voices and makes PlaySound return at once.
    const auto count = static_cast<std::size_t>(std::max(0, maxSFX));
    _sfxSourcesToUse.reserve(_sfxSourcesToUse.size() + count);
    _sfxSourcesInUse.reserve(_sfxSourcesInUse.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        Engine::SceneObject& voice = Object().GetScene().Instantiate(_sfxSourceTemplate, &GetTransform());
        auto* sound = voice.GetComponent<SFXSound>();
        if (!sound) {
            Engine::Log::Error("[Sound] voice template \"{}\" has no SFXSound; no sound will play",
                               _sfxSourceTemplate.Name());
            // Removes the useless object and stops, since further copies come from the same
            // template.
            GetRuntime().Destroy(voice);
            return;
        }
        // The callback captures this, so the controller must still exist whenever a voice ends.
        sound->onEnd = [this](SFXSound& ended) { OnSoundEnd(ended); };
        _sfxSourcesToUse.push_back(sound);
    }
}

void SoundController::PlaySound(SoundType soundType) {
    if (_sfxSourcesToUse.empty()) return;
    // The clip is looked up before a voice is taken, so a kind without clips leaves the free stack
    // untouched.
    Engine::AudioClipPtr clip = _soundLibrary ? _soundLibrary->GetClip(soundType) : nullptr;
    if (!clip) return;
    SFXSound* voice = _sfxSourcesToUse.back();
    _sfxSourcesToUse.pop_back();
    voice->Play(std::move(clip));
    _sfxSourcesInUse.push_back(voice);
}

void SoundController::OnSoundEnd(SFXSound& source) {
    const auto it = std::find(_sfxSourcesInUse.begin(), _sfxSourcesInUse.end(), &source);
    if (it == _sfxSourcesInUse.end()) return;  // not one of ours, or already handed back
    _sfxSourcesInUse.erase(it);
    _sfxSourcesToUse.push_back(&source);
}

}  // namespace Game
