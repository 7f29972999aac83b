/*
 * Adds the descriptor's status to the hit enemy's statuses; the context's parameters are not read.
 */
#include "Game/Backend/Gameplay/Configs/HitEffects/AddStatusEffect.h"

#include "Game/Backend/Gameplay/Enemies/EnemyData.h"

namespace Game {

void AddStatusEffect::Execute(EffectContext& hitContext) const {
    hitContext.target.StatusesData().Add(_status->StatusDescriptor());
}

}  // namespace Game
