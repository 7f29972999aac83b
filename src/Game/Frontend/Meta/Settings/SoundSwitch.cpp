/*
 * Loads, applies and saves the sound choice, with SoundSwitch's refresh setting volume and state
 * objects together.
 */
#include "Game/Frontend/Meta/Settings/SoundSwitch.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Frontend/SFX/SoundController.h"

namespace Game {

void SoundSwitch::OnFirstFrame() {
    // The fallback 1 means sound on; a stored value other than 1 means off.
    soundOn = _saveStore->GetInt(SoundController::SOUND_ON_KEY, 1) == 1;
    RefreshSound();
}

void SoundSwitch::RefreshSound() {
    Engine::AudioListener::SetVolume(soundOn ? 1.0f : 0.0f);
    if (on) on->SetActive(soundOn);
    if (off) off->SetActive(!soundOn);
}

void SoundSwitch::SwitchSound() {
    soundOn = !soundOn;
    _saveStore->SetInt(SoundController::SOUND_ON_KEY, soundOn ? 1 : 0);
    _saveStore->Flush();
    RefreshSound();
}

}  // namespace Game
