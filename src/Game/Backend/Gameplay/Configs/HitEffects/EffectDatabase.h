#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Game/Backend/Gameplay/Configs/HitEffects/BaseEffect.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/HitEffectDatabase.h"

namespace Game {

// The running effect of every hit effect of the designer data, built once at load. The effects
// point into `descriptors`, which must outlive this database (both live with the game data).
class EffectDatabase {
public:
    explicit EffectDatabase(const HitEffectDatabase& descriptors);

    // The behaviour of that description; null for one not from this database.
    const BaseEffect* For(const HitEffectDescriptor& descriptor) const;
    const BaseEffect* FindById(std::string_view id) const;
    const std::vector<std::unique_ptr<BaseEffect>>& Effects() const { return _effects; }

    static std::unique_ptr<BaseEffect> Create(const HitEffectDescriptor& descriptor);

private:
    std::vector<std::unique_ptr<BaseEffect>> _effects;
};

}  // namespace Game
