#pragma once

#include <array>
#include <string_view>

namespace Game {

// The physics layer names the gameplay scene defines. Designer data that names layers is checked
// against them at load, since an unknown name would silently match nothing.
struct SceneLayers {
    static constexpr std::array<std::string_view, 10> NAMES{
        "Default", "Player", "Enemy", "Shield", "Bumper", "KillWall", "Ball", "GhostBall", "Pickup", "Projectile"};
};

}  // namespace Game
