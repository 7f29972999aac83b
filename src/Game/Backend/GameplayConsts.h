/*
 * Holds compile-time integer limits for perks, usable without an object.
 */
#pragma once

namespace Game {

struct GameplayConsts {
    static constexpr int MAX_PERK_PER_CATEGORY = 4;
    static constexpr int MAX_PERK_UPGRADE_LEVEL = 4;
};

}  // namespace Game
