#pragma once

#include <optional>
#include <string_view>

#include "Game/Backend/Gameplay/Configs/HitEffects/EffectContext.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/HitEffectDescriptor.h"

namespace Game {

class IVfxPlayer;

// A hit effect as it runs: the behaviour of one hit effect of the designer data. Shared by every
// ball and enemy that lists it; all per-hit state is in the context.
class BaseEffect {
public:
    explicit BaseEffect(const HitEffectDescriptor& descriptor) : _descriptor(&descriptor) {}
    virtual ~BaseEffect() = default;
    BaseEffect(const BaseEffect&) = delete;
    BaseEffect& operator=(const BaseEffect&) = delete;

    const HitEffectDescriptor& Descriptor() const { return *_descriptor; }

    // The game logic: damage, status.
    virtual void Execute(EffectContext& hitContext) const = 0;
    // The logic plus the effect's particles; effects without particles keep this one.
    virtual void Execute(EffectContext& hitContext, IVfxPlayer& vfxPlayer) const;

protected:
    // The value of a key the effect reads, truncated toward zero. A missing key is a mistake of the
    // data (a ball listing an effect its perk does not feed): logged once per effect, and the effect
    // then deals nothing rather than a made-up amount.
    std::optional<int> ReadDamage(const EffectContext& hitContext, std::string_view key) const;

private:
    const HitEffectDescriptor* _descriptor;
    mutable bool _reportedMissingKey = false;
};

}  // namespace Game
