#pragma once

#include "Game/Backend/Gameplay/Configs/HitEffects/HitEffectDescriptor.h"

namespace Game {

// "flatDamage" to the enemy that was hit.
class FlatDamageEffectDescriptor : public HitEffectDescriptor {
public:
    explicit FlatDamageEffectDescriptor(std::string id) : HitEffectDescriptor(std::move(id), EHitEffectKind::FlatDamage) {}
    std::vector<std::string> ParameterKeys() const override { return {"flatDamage"}; }
};

}  // namespace Game
