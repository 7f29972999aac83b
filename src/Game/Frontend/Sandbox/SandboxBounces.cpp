#include "Game/Frontend/Sandbox/SandboxBounces.h"

#include <cmath>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Game/Frontend/Physics/GamePhysics.h"

namespace Game {
namespace {

constexpr int SPARKS_PER_BOUNCE = 12;
// A slightly different pitch per surface, so the ear can tell a bumper from a wall.
constexpr float WALL_PITCH = 1.0f;
constexpr float BUMPER_PITCH = 1.5f;
constexpr float BLOCK_PITCH = 1.0f;

// The rotation that turns the object's up onto the unit vector `to`.
Engine::Quaternion UpOnto(const Engine::Vector3& to) {
    const Engine::Vector3 axis = glm::cross(Engine::Vec3::Up, to);
    const float along = glm::dot(Engine::Vec3::Up, to);
    if (glm::length2(axis) < 1e-10f)
        return along > 0.0f ? Engine::IdentityRotation() : glm::angleAxis(glm::pi<float>(), Engine::Vec3::Right);
    return glm::angleAxis(std::acos(glm::clamp(along, -1.0f, 1.0f)), glm::normalize(axis));
}

}  // namespace

SandboxBounces::SandboxBounces(Engine::AudioClipPtr wallClip, Engine::AudioClipPtr blockClip)
    : _wallClip(std::move(wallClip)), _blockClip(std::move(blockClip)) {}

void SandboxBounces::OnCreate() {
    _voices = Object().GetComponents<Engine::AudioSource>();
    _sparks = Object().GetComponentInChildren<Engine::ParticleSystem>(true);
}

SandboxBounces::Surface SandboxBounces::SurfaceOfLayer(int layer) {
    if (layer == Game::GamePhysics::BUMPER) return Surface::Bumper;
    if (layer == Game::GamePhysics::ENEMY) return Surface::Block;
    return Surface::Wall;
}

void SandboxBounces::Bounce(const Engine::Vector3& point, const Engine::Vector3& normal, Surface surface) {
    ++_contacts;
    if (!_voices.empty()) {
        Engine::AudioSource& voice = *_voices[_nextVoice];
        _nextVoice = (_nextVoice + 1) % _voices.size();
        const bool block = surface == Surface::Block;
        voice.SetClip(block ? _blockClip : _wallClip);
        voice.SetPitch(block ? BLOCK_PITCH : surface == Surface::Bumper ? BUMPER_PITCH : WALL_PITCH);
        voice.Play();
    }
    if (_sparks) {
        Engine::Transform& t = _sparks->GetTransform();
        t.SetPosition(point);
        // The burst sprays away from the surface (particles leave around the object's up).
        if (glm::length2(normal) > 1e-8f) t.SetRotation(UpOnto(glm::normalize(normal)));
        _sparks->Emit(SPARKS_PER_BOUNCE);
    }
}

}  // namespace Game
