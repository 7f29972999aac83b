#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/DependencyInjection/Container.h"
#include "Game/Backend/Gameplay/Vfx/IVfxPlayer.h"

namespace Game {

class VfxBeam;
class VfxPool;
class VfxRing;

// The scene's one player of hit and death particles, laser beams and blast rings. It finds its
// pools, beams and rings among its object's active children when it is created, so those are
// built first. Plays never create anything.
class VfxPoolManager : public Engine::Component, public IVfxPlayer {
public:
    using Interfaces = Engine::Interfaces<IVfxPlayer>;

    explicit VfxPoolManager(Engine::Color frozenTint = Engine::Color::White()) : _frozenTint(frozenTint) {}

    // The first pool of that kind plays; a kind without a pool (none) is silently ignored.
    void PlayParticle(VFXType type, Engine::Vector3 position) override;
    void PlayBeam(Engine::Vector3 start, Engine::Vector3 direction, float width) override;
    void PlayRing(Engine::Vector3 center, float radius) override;

    // What a frozen enemy is tinted with while its freeze lasts.
    Engine::Color FrozenTint() const { return _frozenTint; }
    const std::vector<VfxPool*>& Pools() const { return _vfxPools; }
    const std::vector<VfxBeam*>& Beams() const { return _beams; }
    const std::vector<VfxRing*>& Rings() const { return _rings; }

protected:
    void OnCreate() override;

private:
    std::vector<VfxPool*> _vfxPools;
    std::vector<VfxBeam*> _beams;
    std::vector<VfxRing*> _rings;
    int _beamIndex = 0;
    int _ringIndex = 0;
    Engine::Color _frozenTint;
};

}  // namespace Game
