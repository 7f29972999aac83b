/*
 * Uses the component's enabled flag as its playing state, which Play switches on and the frame
 * check switches off.
 */
#include "Game/Frontend/SFX/SFXSound.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/SceneObject.h"

namespace Game {

void SFXSound::OnCreate() {
    if (!source) source = Object().GetComponent<Engine::AudioSource>();
}

void SFXSound::Play(Engine::AudioClipPtr clip) {
    if (source) {
        source->SetClip(std::move(clip));
        source->Play();
    }
    SetEnabled(true);
}

void SFXSound::EveryFrame() {
    if (source && source->IsPlaying()) return;
    // Switched off before the callback, so a Play made from within onEnd stays in force.
    SetEnabled(false);
    if (onEnd) onEnd(*this);
}

}  // namespace Game
