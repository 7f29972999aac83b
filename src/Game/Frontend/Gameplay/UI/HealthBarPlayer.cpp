/*
 * Keeps the player's bar at full width from Initialize on; health events handled by the base class
 * reach the Refresh override here by virtual dispatch.
 */
#include "Game/Frontend/Gameplay/UI/HealthBarPlayer.h"

#include "Engine/UI/Slider.h"
#include "Game/Backend/Gameplay/Entities/HealthData.h"
#include "Game/Frontend/Gameplay/UI/UIFollower.h"

namespace Game {

void HealthBarPlayer::Initialize(HealthData& healthData, Engine::Transform& targetTransform) {
    if (Game::UIFollower* follower = UIFollower()) follower->SetTarget(&targetTransform);
    if (&healthData != Watched()) Watch(healthData);
    SetShown(1.0f);
    Refresh(healthData.Current(), healthData.Max(), false);
}

// Ignoring the flag leaves the base phase at Idle, so EveryFrame returns at once and the scale of
// 1 set in Initialize stays.
void HealthBarPlayer::Refresh(int currentHealth, int maxHealth, bool /*showHpBar*/) {
    if (Engine::UI::Slider* slider = Slider()) {
        slider->SetMaxValue(static_cast<float>(maxHealth));
        slider->SetValueWithoutNotify(static_cast<float>(currentHealth));
    }
    SetText(currentHealth);
}

}  // namespace Game
