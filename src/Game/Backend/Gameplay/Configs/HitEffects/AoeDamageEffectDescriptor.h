#pragma once

#include "Game/Backend/Gameplay/Configs/HitEffects/HitEffectDescriptor.h"
#include "Game/Backend/Gameplay/Vfx/VFXType.h"

namespace Game {

// "aoeDamage" to every enemy strictly closer than the radius to the hit point. With
// canDealDamageToMainTarget true the hit enemy itself is left out.
class AoeDamageEffectDescriptor : public HitEffectDescriptor {
public:
    struct Fields {
        bool canDealDamageToMainTarget = false;
        float radiance = 1.5f;
        VFXType vfxType = VFXType::none;
    };

    AoeDamageEffectDescriptor(std::string id, Fields fields)
        : AoeDamageEffectDescriptor(std::move(id), EHitEffectKind::AoeDamage, fields) {}

    bool CanDealDamageToMainTarget() const { return _canDealDamageToMainTarget; }
    float Radiance() const { return _radiance; }
    VFXType VfxType() const { return _vfxType; }
    std::vector<std::string> ParameterKeys() const override { return {"aoeDamage"}; }

protected:
    AoeDamageEffectDescriptor(std::string id, EHitEffectKind kind, Fields fields)
        : HitEffectDescriptor(std::move(id), kind),
          _canDealDamageToMainTarget(fields.canDealDamageToMainTarget),
          _radiance(fields.radiance),
          _vfxType(fields.vfxType) {}

private:
    bool _canDealDamageToMainTarget;
    float _radiance;
    VFXType _vfxType;
};

}  // namespace Game
