#pragma once

#include "Game/Backend/Gameplay/Configs/HitEffects/AoeDamageEffect.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/AoeDamageWithFriendlyFireEffectDescriptor.h"

namespace Game {

// An explosion as strong as the exploding enemy's attack force times the multiplier. It writes its
// own "aoeDamage" (replacing whatever the context held) and may hurt the player standing within
// the radius.
class AoeDamageWithFriendlyFireEffect : public AoeDamageEffect {
public:
    explicit AoeDamageWithFriendlyFireEffect(const AoeDamageWithFriendlyFireEffectDescriptor& descriptor)
        : AoeDamageEffect(descriptor), _fire(&descriptor) {}

    using AoeDamageEffect::Execute;
    void Execute(EffectContext& hitContext) const override;
    // The player within the radius, edge included, takes the damage without any meta bonus.
    void DealDamageToPlayer(EffectContext& hitContext, float damageValue) const;

private:
    const AoeDamageWithFriendlyFireEffectDescriptor* _fire;
};

}  // namespace Game
