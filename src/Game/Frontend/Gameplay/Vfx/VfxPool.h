#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Game/Backend/Gameplay/Vfx/VFXType.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

// A fixed set of particle systems of one kind, created with the pool as its children and reused in
// turn: with 10 instances the eleventh play moves and replays the first, finished or not.
class VfxPool : public Engine::Component {
public:
    VfxPool(VFXType vfxType, int poolAmount, Engine::ObjectTemplate particleTemplate)
        : vfxType(vfxType), _poolAmount(poolAmount), particleTemplate(std::move(particleTemplate)) {}

    VFXType VfxType() const { return vfxType; }
    // A move plus a play: nothing is created or allocated.
    void PlayParticle(Engine::Vector3 position);

    const std::vector<Engine::ParticleSystem*>& Pool() const { return pool; }
    int Index() const { return _index; }

protected:
    void OnCreate() override;

private:
    VFXType vfxType;
    int _poolAmount;
    Engine::ObjectTemplate particleTemplate;
    std::vector<Engine::ParticleSystem*> pool;
    int _index = 0;
    bool _reportedEmpty = false;
};

}  // namespace Game
