#pragma once

#include "Game/Backend/Gameplay/Configs/HitEffects/AddStatusHitEffectDescriptor.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/BaseEffect.h"

namespace Game {

// Puts the designer's status on the enemy that was hit, by the statuses' rules. Named apart from
// AddStatusEffect, the perk effect that gives the player a status. No particles of its own: a
// freeze shows as the enemy's tint.
class AddStatusHitEffect : public BaseEffect {
public:
    explicit AddStatusHitEffect(const AddStatusHitEffectDescriptor& descriptor) : BaseEffect(descriptor), _status(&descriptor) {}

    using BaseEffect::Execute;
    void Execute(EffectContext& hitContext) const override;

private:
    const AddStatusHitEffectDescriptor* _status;
};

}  // namespace Game
