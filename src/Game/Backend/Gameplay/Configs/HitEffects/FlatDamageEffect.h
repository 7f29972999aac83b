#pragma once

#include "Game/Backend/Gameplay/Configs/HitEffects/BaseEffect.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/FlatDamageEffectDescriptor.h"

namespace Game {

// "flatDamage" to the enemy that was hit. No particles.
class FlatDamageEffect : public BaseEffect {
public:
    explicit FlatDamageEffect(const FlatDamageEffectDescriptor& descriptor) : BaseEffect(descriptor) {}

    using BaseEffect::Execute;
    void Execute(EffectContext& hitContext) const override;
};

}  // namespace Game
