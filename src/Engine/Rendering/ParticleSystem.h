#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Rendering/RenderDevice.h"

namespace Engine {

struct ParticleSettings {
    int burstCount = 16;  // particles per Play()
    float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
    float speedMin = 2.0f, speedMax = 5.0f;
    float startSize = 0.25f, endSize = 0.05f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    Vector3 gravity{0.0f, -9.81f, 0.0f};  // world acceleration
    float drag = 0.0f;                     // fraction of speed lost per second
    // Directions lie within this angle (degrees) of the object's up; 180 scatters in all directions.
    float spreadAngle = 180.0f;
    bool twoSided = false;    // every other particle leaves along the opposite direction (streaks)
    float emitRadius = 0.0f;  // particles start inside a sphere this size around the object
    int maxParticles = 512;   // a play beyond this spawns only what fits
    bool useUnscaledTime = false;
};

// A cheap CPU particle effect: Play() releases a burst at the object's current position; particles
// then move in world space (the object may move on) and fade out over their life. Simulated every
// frame while active, headless too; drawing is the renderer's business. Deactivating clears it.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
    };

    explicit ParticleSystem(ParticleSettings settings = {});
    ~ParticleSystem() override;

    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }

    // Both do nothing while the system is inactive or disabled.
    void Play() { Emit(_settings.burstCount); }
    void Emit(int count);
    void Clear() { _particles.clear(); }
    // Room for this many live particles up front, so plays up to maxParticles never allocate.
    void Reserve(int count) { _particles.reserve(static_cast<size_t>(count > 0 ? count : 0)); }
    bool IsPlaying() const { return !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }

    // Advances every particle and removes those past their lifetime.
    void Simulate(float deltaTime);
    void AppendInstances(std::vector<ParticleInstance>& out) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void EveryFrame() override;

private:
    float NextUnit();  // uniform in [0, 1)
    Vector3 RandomDirection();

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    // Own generator: effects must not draw from the game's random sequence.
    std::uint32_t _rng;
    int _slot = -1;
};

}  // namespace Engine
