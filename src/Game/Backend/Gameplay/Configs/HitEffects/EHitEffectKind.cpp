/*
 * Converts effect kinds to their names and back through one table, so both directions agree.
 */
#include "Game/Backend/Gameplay/Configs/HitEffects/EHitEffectKind.h"

#include <array>
#include <utility>

namespace Game {

namespace {
// A new kind needs a row here and a larger array size. Without a row it prints as "Unknown" and
// its name does not parse.
constexpr std::array<std::pair<EHitEffectKind, std::string_view>, 5> NAMES{{
    {EHitEffectKind::FlatDamage, "FlatDamage"},
    {EHitEffectKind::AoeDamage, "AoeDamage"},
    {EHitEffectKind::AoeDamageWithFriendlyFire, "AoeDamageWithFriendlyFire"},
    {EHitEffectKind::Laser, "Laser"},
    {EHitEffectKind::AddStatus, "AddStatus"},
}};
}  // namespace

std::string_view ToString(EHitEffectKind kind) {
    for (const auto& [value, name] : NAMES)
        if (value == kind) return name;
    return "Unknown";
}

// The match is exact and case-sensitive, so "laser" gives nullopt.
std::optional<EHitEffectKind> ParseHitEffectKind(std::string_view name) {
    for (const auto& [value, text] : NAMES)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace Game
