#pragma once

#include "Game/Backend/Gameplay/Configs/HitEffects/AddStatusHitEffectDescriptor.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/BaseEffect.h"

namespace Game {

// Puts the designer's status on the enemy that was hit (or renews it). Not the perk effect that
// gives the player a status. No particles of its own: a freeze shows as the enemy's tint.
class AddStatusEffect : public BaseEffect {
public:
    explicit AddStatusEffect(const AddStatusHitEffectDescriptor& descriptor) : BaseEffect(descriptor), _status(&descriptor) {}

    using BaseEffect::Execute;
    void Execute(EffectContext& hitContext) const override;

private:
    const AddStatusHitEffectDescriptor* _status;
};

}  // namespace Game
