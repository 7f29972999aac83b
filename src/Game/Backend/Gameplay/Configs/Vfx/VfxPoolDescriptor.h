#pragma once

#include "Game/Backend/Gameplay/Configs/Vfx/VfxBurstSettings.h"
#include "Game/Backend/Gameplay/Vfx/VFXType.h"

namespace Game {

// One particle pool of the gameplay scene: the kind it plays, how many instances it cycles through
// and what a burst looks like.
struct VfxPoolDescriptor {
    VFXType type = VFXType::none;
    int poolAmount = 10;
    VfxBurstSettings burst;
};

}  // namespace Game
