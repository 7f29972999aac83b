#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Game {

// The kinds of hit effect a ball or a dying enemy can run.
enum class EHitEffectKind : std::int32_t {
    FlatDamage,
    AoeDamage,
    AoeDamageWithFriendlyFire,
    Laser,
    AddStatus,
};

std::string_view ToString(EHitEffectKind kind);
std::optional<EHitEffectKind> ParseHitEffectKind(std::string_view name);

}  // namespace Game
