/*
 * Carries the tuning of the laser hit from loading to the effect that runs it. The constructor
 * moves a filled Fields into private members, and nothing changes them afterwards. LaserEffect
 * keeps a plain pointer to this object and reads it through the getters on each hit, so the
 * descriptor has to outlive the effect.
 */
#pragma once

#include "Engine/Core/Math.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/HitEffectDescriptor.h"
#include "Game/Backend/Gameplay/Vfx/VFXType.h"

namespace Game {

// "aoeDamage" to every enemy on strips of the given width that start at the hit enemy and run along
// each direction without end.
class LaserEffectDescriptor : public HitEffectDescriptor {
public:
    struct Fields {
        bool canDealDamageToMainTarget = false;
        float width = 0.5f;
        // One strip and one enemy query per entry, so a repeated direction hurts the same enemies
        // again.
        std::vector<Engine::Vector3> directions;
        VFXType vfxMainEffect = VFXType::none;
        VFXType vfxHitEffect = VFXType::none;
    };

    LaserEffectDescriptor(std::string id, Fields fields)
        : HitEffectDescriptor(std::move(id), EHitEffectKind::Laser),
          _canDealDamageToMainTarget(fields.canDealDamageToMainTarget),
          _width(fields.width),
          _directions(std::move(fields.directions)),
          _vfxMainEffect(fields.vfxMainEffect),
          _vfxHitEffect(fields.vfxHitEffect) {}

    bool CanDealDamageToMainTarget() const { return _canDealDamageToMainTarget; }
    float Width() const { return _width; }
    const std::vector<Engine::Vector3>& Directions() const { return _directions; }
    VFXType VfxMainEffect() const { return _vfxMainEffect; }
    VFXType VfxHitEffect() const { return _vfxHitEffect; }
    // Must match the key LaserEffect::Execute passes to ReadDamage.
    std::vector<std::string> ParameterKeys() const override { return {"aoeDamage"}; }

private:
    bool _canDealDamageToMainTarget;
    float _width;
    std::vector<Engine::Vector3> _directions;
    VFXType _vfxMainEffect;
    VFXType _vfxHitEffect;
};

}  // namespace Game
