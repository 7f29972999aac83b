#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {
class AudioSource;
class ParticleSystem;
}  // namespace Engine

namespace Game {

// What the sandbox does on every ball contact: counts it, plays a short synthesised sound and
// releases a spark burst where the ball hit. Its object holds a few audio sources used in turn,
// so quick bounces overlap instead of cutting each other off, and a particle system child.
class SandboxBounces : public Engine::Component {
public:
    enum class Surface { Wall, Bumper, Block };

    // Clips may be null (no audio system): the bounce is then silent.
    SandboxBounces(Engine::AudioClipPtr wallClip, Engine::AudioClipPtr blockClip);

    // `normal` points away from the surface that was hit.
    void Bounce(const Engine::Vector3& point, const Engine::Vector3& normal, Surface surface);
    // The surface an object of this physics layer stands for.
    static Surface SurfaceOfLayer(int layer);

    std::int64_t ContactCount() const { return _contacts; }
    Engine::ParticleSystem* Sparks() const { return _sparks; }

protected:
    void OnCreate() override;

private:
    Engine::AudioClipPtr _wallClip;
    Engine::AudioClipPtr _blockClip;
    std::vector<Engine::AudioSource*> _voices;
    Engine::ParticleSystem* _sparks = nullptr;
    size_t _nextVoice = 0;
    std::int64_t _contacts = 0;
};

}  // namespace Game
