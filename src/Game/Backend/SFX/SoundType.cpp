/*
 * Converts sound kinds to and from names, using the enum number as the table index.
 */
#include "Game/Backend/SFX/SoundType.h"

#include <array>

namespace Game {

namespace {
// The order must match SoundType, which runs from 0 without gaps.
constexpr std::array<std::string_view, 14> NAMES{
    "None",    "BulletHitEnemy", "BulletHitWall", "BulletHitShield", "EnemyDeath",
    "EnemyFreeze", "Lightning",  "LaseBeam",      "Kamikaze",        "ExpPick",
    "PlayerHit", "EnemyRocket",  "EnemyRocketExplosion", "UIDefault"};
}  // namespace

std::string_view ToString(SoundType sound) {
    const auto index = static_cast<std::size_t>(sound);
    // A negative value becomes a huge unsigned index, so this one comparison rejects both ends.
    return index < NAMES.size() ? NAMES[index] : std::string_view("Unknown");
}

std::optional<SoundType> ParseSoundType(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<SoundType>(i);
    return std::nullopt;
}

}  // namespace Game
