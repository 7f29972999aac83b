/*
 * Works out a blast from the target's attack force, then reuses the base class's area damage and
 * adds the player's share.
 */
#include "Game/Backend/Gameplay/Configs/HitEffects/AoeDamageWithFriendlyFireEffect.h"

#include <glm/geometric.hpp>

#include "Game/Backend/Gameplay/Enemies/EnemyData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"

namespace Game {

void AoeDamageWithFriendlyFireEffect::Execute(EffectContext& hitContext) const {
    const float damageValue = _fire->DamageMultiplier() * static_cast<float>(hitContext.target.AttackForce());
    // Must come before DealAreaDamage, which reads this key. An attack force of 3 times 2.5 stores
    // 7.5, and enemies and player alike take 7.
    hitContext.parameters = ParameterMap{{"aoeDamage", damageValue}};
    DealAreaDamage(hitContext);
    if (_fire->CanDealDamageToPlayer()) DealDamageToPlayer(hitContext, damageValue);
}

void AoeDamageWithFriendlyFireEffect::DealDamageToPlayer(EffectContext& hitContext, float damageValue) const {
    if (glm::distance(hitContext.hitPoint, hitContext.playerRunData.Position()) <= Area().Radiance())
        hitContext.playerRunData.ReceiveDamage(static_cast<int>(damageValue));
}

}  // namespace Game
