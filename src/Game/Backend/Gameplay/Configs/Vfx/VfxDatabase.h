#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Game/Backend/Gameplay/Configs/Vfx/VfxBeamSettings.h"
#include "Game/Backend/Gameplay/Configs/Vfx/VfxPoolDescriptor.h"
#include "Game/Backend/Gameplay/Configs/Vfx/VfxRingSettings.h"

namespace Game {

// Everything the gameplay scene's particle pools are built from, and the tint a frozen enemy
// wears (the enemy's scene object applies it while its freeze is active).
struct VfxDatabase {
    std::vector<VfxPoolDescriptor> pools;
    VfxBeamSettings beam;
    VfxRingSettings ring;
    Engine::Color frozenTint = Engine::Color::White();

    const VfxPoolDescriptor* FindPool(VFXType type) const {
        for (const auto& pool : pools)
            if (pool.type == type) return &pool;
        return nullptr;
    }
};

}  // namespace Game
