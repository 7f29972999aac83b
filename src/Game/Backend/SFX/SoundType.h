#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Game {

// Also the order of the sound library's clip lists; the numbers are stored in designer data.
enum class SoundType : std::int32_t {
    None = 0,
    BulletHitEnemy = 1,
    BulletHitWall = 2,
    BulletHitShield = 3,
    EnemyDeath = 4,
    EnemyFreeze = 5,
    Lightning = 6,
    LaseBeam = 7,
    Kamikaze = 8,
    ExpPick = 9,
    PlayerHit = 10,
    EnemyRocket = 11,
    EnemyRocketExplosion = 12,
    UIDefault = 13,
};

std::string_view ToString(SoundType sound);
std::optional<SoundType> ParseSoundType(std::string_view name);

}  // namespace Game
