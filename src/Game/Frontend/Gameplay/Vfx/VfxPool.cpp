/*
 * Creates a fixed number of particle instances up front and plays them in rotation, so a play
 * costs only a move and a restart. OnCreate fills the list and PlayParticle walks it through a
 * wrapping index.
 */
#include "Game/Frontend/Gameplay/Vfx/VfxPool.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/ParticleSystem.h"

namespace Game {

void VfxPool::OnCreate() {
    _index = 0;
    // A negative amount would turn into a huge size_t, so it reserves nothing, and the loop below
    // does not run either.
    pool.reserve(static_cast<size_t>(_poolAmount > 0 ? _poolAmount : 0));
    for (int i = 0; i < _poolAmount; ++i) {
        Engine::SceneObject& instance = Object().GetScene().Instantiate(particleTemplate, &GetTransform());
        auto* particles = instance.GetComponentInChildren<Engine::ParticleSystem>(true);
        if (!particles) {
            Engine::Log::Error("[Vfx] The {} particle template has no particle system", ToString(vfxType));
            return;
        }
        pool.push_back(particles);
    }
}

void VfxPool::PlayParticle(Engine::Vector3 position) {
    if (pool.empty()) {
        // Bad data must not crash a hit; one line per pool, not one per frame.
        if (!_reportedEmpty) Engine::Log::Error("[Vfx] The {} pool has no particles; its plays are skipped", ToString(vfxType));
        _reportedEmpty = true;
        return;
    }
    Engine::ParticleSystem& particles = *pool[static_cast<size_t>(_index)];
    particles.GetTransform().SetPosition(position);
    particles.Play();
    // With three instances the index goes 0, 1, 2, 0; the empty check above also keeps this modulo
    // from dividing by zero.
    _index = (_index + 1) % static_cast<int>(pool.size());
}

}  // namespace Game
