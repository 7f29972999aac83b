#pragma once

#include "Game/Backend/Gameplay/Configs/HitEffects/AoeDamageEffectDescriptor.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/BaseEffect.h"

namespace Game {

// "aoeDamage" to every enemy strictly closer than the radius to the hit point; with
// CanDealDamageToMainTarget the hit enemy is left out. Shows its particle and a ring of its radius
// at the hit point.
class AoeDamageEffect : public BaseEffect {
public:
    explicit AoeDamageEffect(const AoeDamageEffectDescriptor& descriptor) : BaseEffect(descriptor), _area(&descriptor) {}

    void Execute(EffectContext& hitContext) const override;
    void Execute(EffectContext& hitContext, IVfxPlayer& vfxPlayer) const override;

protected:
    const AoeDamageEffectDescriptor& Area() const { return *_area; }
    // The area damage alone, for the variants that prepare the parameters first.
    void DealAreaDamage(EffectContext& hitContext) const;

private:
    const AoeDamageEffectDescriptor* _area;
};

}  // namespace Game
