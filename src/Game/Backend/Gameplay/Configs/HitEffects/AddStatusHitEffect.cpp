/*
 * Passes the status named by the descriptor to the target's statuses, needing no parameters.
 */
#include "Game/Backend/Gameplay/Configs/HitEffects/AddStatusHitEffect.h"

#include "Game/Backend/Gameplay/Enemies/EnemyData.h"

namespace Game {

void AddStatusHitEffect::Execute(EffectContext& hitContext) const {
    hitContext.target.StatusesData().Add(_status->StatusDescriptor());
}

}  // namespace Game
