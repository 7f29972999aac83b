/*
 * Deals the hit's "flatDamage" to the target alone; when the parameter is missing, the target is
 * left untouched.
 */
#include "Game/Backend/Gameplay/Configs/HitEffects/FlatDamageEffect.h"

#include "Game/Backend/Gameplay/Enemies/EnemyData.h"

namespace Game {

void FlatDamageEffect::Execute(EffectContext& hitContext) const {
    if (const auto damage = ReadDamage(hitContext, "flatDamage")) hitContext.target.DealDamage(*damage);
}

}  // namespace Game
