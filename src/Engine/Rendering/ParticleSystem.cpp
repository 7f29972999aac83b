/*
 * Runs a burst effect on the CPU: Emit appends particles in world space, Simulate ages, moves and
 * erases them each frame, and AppendInstances turns the survivors into sized, tinted instances.
 * Enabling registers the system for drawing, and the registry slot doubles as the permission to
 * emit. Gravity, drag, size and colour are read from the settings at use, so changing them also
 * affects particles in flight, while speed and lifetime are fixed at birth.
 */
#include "Engine/Rendering/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/RenderRegistry.h"

namespace Engine {

namespace {
std::uint32_t g_seedCounter = 0x9E3779B9u;
}

ParticleSystem::ParticleSystem(ParticleSettings settings) : _settings(settings) {
    g_seedCounter = g_seedCounter * 1664525u + 1013904223u;
    // The low bit is forced on because xorshift can never leave a zero state.
    _rng = g_seedCounter | 1u;
}

// The registry holds this object's address and that of _slot, so both must leave it first; after
// OnDisable the slot is -1 and this does nothing.
ParticleSystem::~ParticleSystem() { RenderRegistry::ParticleSystems().Remove(_slot); }

float ParticleSystem::NextUnit() {
    // xorshift32
    _rng ^= _rng << 13;
    _rng ^= _rng >> 17;
    _rng ^= _rng << 5;
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, never 1.
    return static_cast<float>(_rng >> 8) * (1.0f / 16777216.0f);
}

Vector3 ParticleSystem::RandomDirection() {
    // Uniform over the spherical cap of the spread angle around +y, then turned to the object's up.
    const float spread = glm::radians(std::clamp(_settings.spreadAngle, 0.0f, 180.0f));
    const float cosMin = std::cos(spread);
    // Equal steps in cosine cover equal areas of the sphere. At 180 degrees cosMin is -1 and this
    // spans 1 to -1; at 0 degrees it stays 1, straight up.
    const float cosTheta = 1.0f - NextUnit() * (1.0f - cosMin);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = glm::two_pi<float>() * NextUnit();
    const Vector3 local{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
    return GetTransform().Rotation() * local;
}

void ParticleSystem::Emit(int count) {
    if (_slot < 0) return;  // hidden systems do not play (and would never be simulated)
    // With 500 alive and a cap of 512, a burst of 16 spawns 12. Room goes negative if the cap was
    // lowered below the live count, which the check below also catches.
    const int room = _settings.maxParticles - ParticleCount();
    count = std::min(count, room);
    if (count <= 0) return;
    const Vector3 origin = GetTransform().Position();
    // The cap bounds the list, so one reservation serves every later burst.
    if (_particles.capacity() < static_cast<size_t>(_settings.maxParticles))
        _particles.reserve(static_cast<size_t>(_settings.maxParticles));
    for (int i = 0; i < count; ++i) {
        Vector3 dir = RandomDirection();
        if (_settings.twoSided && (i % 2) == 1) dir = -dir;
        const float speed = Lerp(_settings.speedMin, _settings.speedMax, NextUnit());
        // The floor keeps the division by lifetime in AppendInstances away from zero.
        const float life = std::max(1e-3f, Lerp(_settings.lifetimeMin, _settings.lifetimeMax, NextUnit()));
        const Vector3 offset = _settings.emitRadius > 0.0f ? RandomDirection() * (_settings.emitRadius * NextUnit())
                                                            : Vector3(0.0f);
        _particles.push_back({origin + offset, dir * speed, 0.0f, life});
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (_particles.empty() || deltaTime <= 0.0f) return;
    // Without the clamp, drag 3 over a 0.5 s step would give -0.5 and reverse the motion; clamped,
    // the particle stops.
    const float damping = _settings.drag > 0.0f ? std::max(0.0f, 1.0f - _settings.drag * deltaTime) : 1.0f;
    for (Particle& p : _particles) {
        p.age += deltaTime;
        p.velocity = (p.velocity + _settings.gravity * deltaTime) * damping;
        p.position += p.velocity * deltaTime;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::AppendInstances(std::vector<ParticleInstance>& out) const {
    for (const Particle& p : _particles) {
        const float t = Clamp01(p.age / p.lifetime);
        out.push_back({p.position, Lerp(_settings.startSize, _settings.endSize, t),
                       Color::Lerp(_settings.startColor, _settings.endColor, t)});
    }
}

void ParticleSystem::OnEnable() { RenderRegistry::ParticleSystems().Add(this, _slot); }

void ParticleSystem::OnDisable() {
    RenderRegistry::ParticleSystems().Remove(_slot);
    Clear();
}

void ParticleSystem::EveryFrame() {
    Simulate(_settings.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

}  // namespace Engine
