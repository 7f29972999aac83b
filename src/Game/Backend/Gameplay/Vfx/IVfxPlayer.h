#pragma once

#include "Engine/Core/Math.h"
#include "Game/Backend/Gameplay/Vfx/VFXType.h"

namespace Game {

// What hit effects need from the scene to show themselves. The scene's particle pools implement
// it, so the effects stay plain model code.
class IVfxPlayer {
public:
    virtual ~IVfxPlayer() = default;
    // One burst of the kind at a world point; a kind without a pool (none) shows nothing.
    virtual void PlayParticle(VFXType type, Engine::Vector3 position) = 0;
    // A short flash along a laser strip: from `start` along `direction`, `width` across.
    virtual void PlayBeam(Engine::Vector3 start, Engine::Vector3 direction, float width) = 0;
    // A short flash of a blast's edge, flat on the floor around `center`.
    virtual void PlayRing(Engine::Vector3 center, float radius) = 0;
};

}  // namespace Game
