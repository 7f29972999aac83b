#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Game {

// Particle kinds; the numbers are stored in designer and scene data.
enum class VFXType : std::int32_t {
    none = -1,
    tankExplosion = 0,
    enemyBulletExplosion = 1,
    lightningBallEffect = 2,
    laserBallHorizontalEffect = 3,
    laserBallVerticalEffect = 4,
    kamikazeExplosion = 5,
    bulletShield = 6,
    laserHitEffect = 7,
};

std::string_view ToString(VFXType type);
std::optional<VFXType> ParseVfxType(std::string_view name);

}  // namespace Game
