/*
 * Loads, applies and saves the haptics choice, with RefreshHaptics as the common last step.
 */
#include "Game/Frontend/Meta/Settings/HapticSwitch.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Haptics/Haptics.h"
#include "Game/Frontend/SFX/SoundController.h"

namespace Game {

void HapticSwitch::OnFirstFrame() {
    // With nothing stored the fallback 1 means on; a value other than 1 means off.
    hapticsOn = _saveStore->GetInt(SoundController::HAPTICS_ON_KEY, 1) == 1;
    RefreshHaptics();
}

void HapticSwitch::RefreshHaptics() {
    Engine::Haptics::SetEnabled(hapticsOn);
    if (on) on->SetActive(hapticsOn);
    if (off) off->SetActive(!hapticsOn);
    // Requested after SetEnabled, so the new state already applies.
    Engine::Haptics::Request(Engine::HapticType::MediumImpact);
}

void HapticSwitch::SwitchHaptics() {
    hapticsOn = !hapticsOn;
    _saveStore->SetInt(SoundController::HAPTICS_ON_KEY, hapticsOn ? 1 : 0);
    _saveStore->Flush();
    RefreshHaptics();
}

}  // namespace Game
