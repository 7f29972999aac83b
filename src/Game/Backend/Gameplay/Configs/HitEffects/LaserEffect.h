#pragma once

#include "Game/Backend/Gameplay/Configs/HitEffects/BaseEffect.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/LaserEffectDescriptor.h"

namespace Game {

// "aoeDamage" to every enemy on each strip that starts at the hit enemy's model position (not the
// hit point) and runs along a direction without end. The hit enemy lies on every strip: with
// CanDealDamageToMainTarget false it is hurt once per direction; an enemy on two strips twice.
class LaserEffect : public BaseEffect {
public:
    // Particles and beams are drawn at this height rather than at the enemy's feet.
    static constexpr float VFX_HEIGHT = 1.0f;

    explicit LaserEffect(const LaserEffectDescriptor& descriptor) : BaseEffect(descriptor), _laser(&descriptor) {}

    void Execute(EffectContext& hitContext) const override;
    void Execute(EffectContext& hitContext, IVfxPlayer& vfxPlayer) const override;

private:
    const LaserEffectDescriptor* _laser;
};

}  // namespace Game
