/*
 * Converts particle kinds to and from text through one shared table, so each name that is written
 * also parses back to its kind.
 */
#include "Game/Backend/Gameplay/Vfx/VFXType.h"

#include <array>
#include <utility>

namespace Game {

namespace {
// Pairs rather than an array index, because none is -1. A kind left out here would print as
// "Unknown" and fail to parse.
constexpr std::array<std::pair<VFXType, std::string_view>, 9> NAMES{{
    {VFXType::none, "none"},
    {VFXType::tankExplosion, "tankExplosion"},
    {VFXType::enemyBulletExplosion, "enemyBulletExplosion"},
    {VFXType::lightningBallEffect, "lightningBallEffect"},
    {VFXType::laserBallHorizontalEffect, "laserBallHorizontalEffect"},
    {VFXType::laserBallVerticalEffect, "laserBallVerticalEffect"},
    {VFXType::kamikazeExplosion, "kamikazeExplosion"},
    {VFXType::bulletShield, "bulletShield"},
    {VFXType::laserHitEffect, "laserHitEffect"},
}};
}  // namespace

std::string_view ToString(VFXType type) {
    for (const auto& [value, name] : NAMES)
        if (value == type) return name;
    return "Unknown";
}

std::optional<VFXType> ParseVfxType(std::string_view name) {
    for (const auto& [value, text] : NAMES)
        if (text == name) return value;
    // Matching is exact, so "Unknown" ends here while "none" yields a real value.
    return std::nullopt;
}

}  // namespace Game
