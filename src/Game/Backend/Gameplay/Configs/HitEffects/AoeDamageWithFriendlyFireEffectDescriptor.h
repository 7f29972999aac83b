#pragma once

#include "Game/Backend/Gameplay/Configs/HitEffects/AoeDamageEffectDescriptor.h"

namespace Game {

// An explosion whose strength is the exploding enemy's attack force times the multiplier; it makes
// its own "aoeDamage" and may hurt the player too. Needs no parameters, so it suits death effects.
class AoeDamageWithFriendlyFireEffectDescriptor : public AoeDamageEffectDescriptor {
public:
    struct FriendlyFireFields {
        float damageMultiplier = 5.0f;
        bool canDealDamageToPlayer = false;
    };

    AoeDamageWithFriendlyFireEffectDescriptor(std::string id, Fields area, FriendlyFireFields fire)
        : AoeDamageEffectDescriptor(std::move(id), EHitEffectKind::AoeDamageWithFriendlyFire, area),
          _damageMultiplier(fire.damageMultiplier),
          _canDealDamageToPlayer(fire.canDealDamageToPlayer) {}

    float DamageMultiplier() const { return _damageMultiplier; }
    bool CanDealDamageToPlayer() const { return _canDealDamageToPlayer; }
    std::vector<std::string> ParameterKeys() const override { return {}; }

private:
    float _damageMultiplier;
    bool _canDealDamageToPlayer;
};

}  // namespace Game
