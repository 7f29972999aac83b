/*
 * Supplies the shared parts of the effects: the fallback for running without particles and the
 * reading of damage parameters.
 */
#include "Game/Backend/Gameplay/Configs/HitEffects/BaseEffect.h"

#include "Engine/Core/Log.h"

namespace Game {

void BaseEffect::Execute(EffectContext& hitContext, IVfxPlayer&) const { Execute(hitContext); }

std::optional<int> BaseEffect::ReadDamage(const EffectContext& hitContext, std::string_view key) const {
    const std::optional<float> value = hitContext.parameters.Find(key);
    if (value) return static_cast<int>(*value);
    // The flag is mutable because effects run as const; it is shared by all keys of this effect.
    if (!_reportedMissingKey) {
        _reportedMissingKey = true;
        Engine::Log::Error("[HitEffects] Effect \"{}\" ran without the parameter \"{}\"; it deals no damage",
                           _descriptor->Id(), key);
    }
    return std::nullopt;
}

}  // namespace Game
