#include "Game/Backend/Gameplay/Configs/HitEffects/LaserEffect.h"

#include "Game/Backend/Gameplay/Enemies/EnemyData.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Vfx/IVfxPlayer.h"

namespace Game {

namespace {
Engine::Vector3 AtVfxHeight(Engine::Vector3 position) { return {position.x, LaserEffect::VFX_HEIGHT, position.z}; }
}  // namespace

void LaserEffect::Execute(EffectContext& hitContext) const {
    const auto damage = ReadDamage(hitContext, "aoeDamage");
    if (!damage) return;
    const Engine::Vector3 start = hitContext.target.Position();
    // A kill here can set off a death blast that queries again: this list stays ours until we are done.
    EnemyQueryBuffers::Lease found(hitContext.enemyTeam.QueryBuffers());
    for (const Engine::Vector3& direction : _laser->Directions()) {
        hitContext.enemyTeam.FindEnemiesInVectorFrom(start, direction, _laser->Width(), found.List());
        for (const auto& enemy : found.List()) {
            if (_laser->CanDealDamageToMainTarget() && enemy.get() == &hitContext.target) continue;
            enemy->DealDamage(*damage);
        }
    }
}

void LaserEffect::Execute(EffectContext& hitContext, IVfxPlayer& vfxPlayer) const {
    Execute(hitContext);
    const Engine::Vector3 start = hitContext.target.Position();
    vfxPlayer.PlayParticle(_laser->VfxMainEffect(), AtVfxHeight(start));
    // Every enemy of a strip flashes, the hit one included, whatever the damage flag says.
    EnemyQueryBuffers::Lease found(hitContext.enemyTeam.QueryBuffers());
    for (const Engine::Vector3& direction : _laser->Directions()) {
        vfxPlayer.PlayBeam(AtVfxHeight(start), direction, _laser->Width());
        hitContext.enemyTeam.FindEnemiesInVectorFrom(start, direction, _laser->Width(), found.List());
        for (const auto& enemy : found.List()) vfxPlayer.PlayParticle(_laser->VfxHitEffect(), AtVfxHeight(enemy->Position()));
    }
}

}  // namespace Game
