/*
 * Passes damage to the run data, then the sound, then an optional knock-back that locks itself
 * until a delayed call unlocks it. Damage is not held back by that lock.
 */
#include "Game/Frontend/Gameplay/Player/PlayerDamageBehaviour.h"

#include <algorithm>

#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Tween.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/SFX/ISoundController.h"

namespace Game {

void PlayerDamageBehaviour::Construct(IPlayerRunData& playerRunData, ISoundController& soundController) {
    _playerRunData = &playerRunData;
    _soundController = &soundController;
}

void PlayerDamageBehaviour::DealDmg(int val, bool haveImpact) {
    _playerRunData->ReceiveDamage(val);
    // Also when a shield took the hit: the player should hear that something landed.
    _soundController->PlaySound(SoundType::PlayerHit);
    if (haveImpact) ExecuteReceiveDmg(val);
}

void PlayerDamageBehaviour::ExecuteReceiveDmg(int) {
    if (!canMakeImpact) return;
    canMakeImpact = false;
    Engine::Transform& t = GetTransform();
    Engine::Vector3 end = t.Position() + Engine::Vector3(0.0f, 0.0f, -KNOCK_BACK_DISTANCE);
    // With the limit at -5, a player at -4.5 lands on -5, not -5.5; one already at -6 stays at -6
    // instead of being pulled forward.
    end.z = std::max(end.z, std::min(_knockBackLimitZ, t.Position().z));
    _knockBack = Engine::Tween::Jump(t, end, KNOCK_BACK_HEIGHT, 1, KNOCK_BACK_DURATION);
    _recover = Engine::Tween::DelayedCall(*this, _impactDelay, [this] { canMakeImpact = true; }, true);
}

void PlayerDamageBehaviour::OnDestruction() {
    Engine::Tween::Kill(_knockBack);
    // The delayed call captures this object, so it must not fire after destruction.
    Engine::Tween::Kill(_recover);
}

}  // namespace Game
