/*
 * Turns the effect data into a tree of scene objects: a root, a pool object for each descriptor,
 * and holders for the beams and rings, with the manager placed on the root. Each pool receives a
 * template that knows how to furnish one instance, and the pool itself does the instantiating.
 */
#include "Game/Frontend/Gameplay/Vfx/VfxPoolsBuilder.h"

#include <string>

#include <glm/geometric.hpp>

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Frontend/Gameplay/Vfx/VfxBeam.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPool.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPoolManager.h"
#include "Game/Frontend/Gameplay/Vfx/VfxRing.h"

namespace Game {

namespace {
// How many full bursts one particle system has room for, since replaying an instance can overlap
// its earlier particles.
constexpr int BURSTS_PER_INSTANCE = 3;
}  // namespace

Engine::ParticleSettings VfxPoolsBuilder::ParticleSettings(const VfxBurstSettings& burst) {
    Engine::ParticleSettings s;
    s.burstCount = burst.count;
    s.lifetimeMin = burst.lifetimeMin;
    s.lifetimeMax = burst.lifetimeMax;
    s.speedMin = burst.speedMin;
    s.speedMax = burst.speedMax;
    s.startSize = burst.startSize;
    s.endSize = burst.endSize;
    s.startColor = burst.color;
    s.endColor = burst.endColor;
    // The setting is a single number applied along y, so a negative value pulls particles down.
    s.gravity = {0.0f, burst.gravity, 0.0f};
    s.drag = burst.drag;
    s.spreadAngle = burst.spread;
    s.twoSided = burst.twoSided;
    s.emitRadius = burst.emitRadius;
    // A burst of 20 particles gets a capacity of 60.
    s.maxParticles = burst.count * BURSTS_PER_INSTANCE;
    return s;
}

VfxPoolManager& VfxPoolsBuilder::Build(Engine::Scene& scene, const VfxDatabase& data, Engine::Transform* parent) {
    Engine::SceneObject& root = scene.CreateObject("Vfx", parent);
    for (const VfxPoolDescriptor& descriptor : data.pools) {
        const std::string name(ToString(descriptor.type));
        const Engine::ParticleSettings settings = ParticleSettings(descriptor.burst);
        // Bursts leave around the instance's up, so the instance is turned to the burst's axis.
        const Engine::Quaternion turn(Engine::Vec3::Up, glm::normalize(descriptor.burst.axis));
        // Captures settings and turn by value because the pool keeps the template after this loop
        // pass has ended.
        Engine::ObjectTemplate particleTemplate(name, [settings, turn](Engine::SceneObject& object) {
            object.GetTransform().SetLocalRotation(turn);
            auto& particles = object.AddComponent<Engine::ParticleSystem>(settings);
            // Makes the room when the instance is built, so that playing it need not.
            particles.Reserve(settings.maxParticles);
        });
        Engine::SceneObject& poolObject = scene.CreateObject("Pool " + name, &root.GetTransform());
        poolObject.AddComponent<VfxPool>(descriptor.type, descriptor.poolAmount, std::move(particleTemplate));
    }
    Engine::SceneObject& beams = scene.CreateObject("Beams", &root.GetTransform());
    // An amount of zero or less builds no beams, and PlayBeam then does nothing; rings work the
    // same way.
    for (int i = 0; i < data.beam.poolAmount; ++i)
        scene.CreateObject("Beam", &beams.GetTransform()).AddComponent<VfxBeam>(data.beam);
    Engine::SceneObject& rings = scene.CreateObject("Rings", &root.GetTransform());
    for (int i = 0; i < data.ring.poolAmount; ++i)
        scene.CreateObject("Ring", &rings.GetTransform()).AddComponent<VfxRing>(data.ring);
    return root.AddComponent<VfxPoolManager>(data.frozenTint);
}

}  // namespace Game
