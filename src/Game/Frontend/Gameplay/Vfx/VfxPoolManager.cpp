/*
 * Routes each effect request to something built beforehand: particles go to the first pool of the
 * matching kind, beams and rings to the next one in their rotation. The lists are gathered once in
 * OnCreate, so effects added under the object later are not used.
 */
#include "Game/Frontend/Gameplay/Vfx/VfxPoolManager.h"

#include "Engine/Core/SceneObject.h"
#include "Game/Frontend/Gameplay/Vfx/VfxBeam.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPool.h"
#include "Game/Frontend/Gameplay/Vfx/VfxRing.h"

namespace Game {

namespace {
// Cycles like the particle pools: the oldest flash is taken over when all are showing.
template <class T>
T* Next(const std::vector<T*>& list, int& index) {
    // No flashes were built, so the caller skips the play; this also keeps the modulo below from
    // dividing by zero.
    if (list.empty()) return nullptr;
    T* item = list[static_cast<size_t>(index)];
    // The caller's own index advances, so beams and rings rotate independently.
    index = (index + 1) % static_cast<int>(list.size());
    return item;
}
}  // namespace

void VfxPoolManager::OnCreate() {
    _vfxPools = Object().GetComponentsInChildren<VfxPool>();
    _beams = Object().GetComponentsInChildren<VfxBeam>();
    _rings = Object().GetComponentsInChildren<VfxRing>();
}

void VfxPoolManager::PlayParticle(VFXType type, Engine::Vector3 position) {
    for (VfxPool* pool : _vfxPools) {
        if (pool->VfxType() != type) continue;
        pool->PlayParticle(position);
        return;
    }
}

void VfxPoolManager::PlayBeam(Engine::Vector3 start, Engine::Vector3 direction, float width) {
    if (VfxBeam* beam = Next(_beams, _beamIndex)) beam->Play(start, direction, width);
}

void VfxPoolManager::PlayRing(Engine::Vector3 center, float radius) {
    if (VfxRing* ring = Next(_rings, _ringIndex)) ring->Play(center, radius);
}

}  // namespace Game
