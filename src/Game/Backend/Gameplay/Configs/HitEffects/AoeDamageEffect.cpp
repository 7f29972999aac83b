#include "Game/Backend/Gameplay/Configs/HitEffects/AoeDamageEffect.h"

#include "Game/Backend/Gameplay/Enemies/EnemyData.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Vfx/IVfxPlayer.h"

namespace Game {

void AoeDamageEffect::Execute(EffectContext& hitContext) const { DealAreaDamage(hitContext); }

void AoeDamageEffect::DealAreaDamage(EffectContext& hitContext) const {
    const auto damage = ReadDamage(hitContext, "aoeDamage");
    if (!damage) return;
    // The flag reads "true leaves the hit enemy out", as the designers set it.
    // A kill here can set off another blast that queries again: this list stays ours until we are done.
    EnemyQueryBuffers::Lease found(hitContext.enemyTeam.QueryBuffers());
    hitContext.enemyTeam.FindEnemiesInRadius(hitContext.hitPoint, _area->Radiance(), found.List());
    for (const auto& enemy : found.List()) {
        if (_area->CanDealDamageToMainTarget() && enemy.get() == &hitContext.target) continue;
        enemy->DealDamage(*damage);
    }
}

void AoeDamageEffect::Execute(EffectContext& hitContext, IVfxPlayer& vfxPlayer) const {
    Execute(hitContext);  // virtual: the friendly-fire variant runs its own logic here
    vfxPlayer.PlayParticle(_area->VfxType(), hitContext.hitPoint);
    vfxPlayer.PlayRing(hitContext.hitPoint, _area->Radiance());
}

}  // namespace Game
