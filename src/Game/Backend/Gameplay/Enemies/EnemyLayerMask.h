#pragma once

#include <cstdint>

namespace Game {

// The physics layers of enemy bodies, as a mask for the blocking probe. The composition fills it in
// from the game's layer table, so the model never looks a layer up by name.
struct EnemyLayerMask {
    std::uint32_t bits = 0;
};

}  // namespace Game
