#pragma once

#include "Engine/Rendering/ParticleSystem.h"
#include "Game/Backend/Gameplay/Configs/Vfx/VfxDatabase.h"

namespace Engine {
class Scene;
class Transform;
}  // namespace Engine

namespace Game {

class VfxPoolManager;

// Builds the scene's "Vfx" object from the designer data: one pool per particle kind, the beams
// and rings, and the manager over them (added last, so it finds them all).
class VfxPoolsBuilder {
public:
    static VfxPoolManager& Build(Engine::Scene& scene, const VfxDatabase& data, Engine::Transform* parent = nullptr);
    // A burst look as the particle system plays it; room for a few overlapping bursts per instance.
    static Engine::ParticleSettings ParticleSettings(const VfxBurstSettings& burst);
};

}  // namespace Game
