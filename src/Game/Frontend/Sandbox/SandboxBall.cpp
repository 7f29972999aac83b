#include "Game/Frontend/Sandbox/SandboxBall.h"

#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Contact.h"
#include "Engine/Physics/Rigidbody.h"
#include "Game/Frontend/Sandbox/SandboxBounces.h"

namespace Game {
namespace {

// Relative speed error below which a ball is left alone.
constexpr float SPEED_TOLERANCE = 1e-4f;

Engine::Vector3 Flat(Engine::Vector3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

SandboxBall::SandboxBall(SandboxBounces* bounces) : _bounces(bounces) {}

void SandboxBall::OnCreate() { _body = Object().GetComponent<Engine::Rigidbody>(); }

Engine::Vector3 SandboxBall::Velocity() const { return _body ? _body->Velocity() : Engine::Vector3(0.0f); }

void SandboxBall::Launch(const Engine::Vector3& position, const Engine::Vector3& direction, float speed,
                         std::uint64_t serial) {
    Engine::SceneObject& object = Object();
    // A ball already out jumps back: off and on again, so it leaves the world and re-enters at the
    // new place. A new one (possibly still being built) just starts there.
    const bool relaunch = _serial != 0;
    if (relaunch) object.SetActive(false);
    GetTransform().SetPosition(position);
    if (relaunch) object.SetActive(true);
    if (!_body) _body = object.GetComponent<Engine::Rigidbody>();
    Engine::Vector3 flat = Flat(direction);
    if (glm::length2(flat) < 1e-8f) flat = Engine::Vec3::Forward;
    _speed = speed;
    _serial = serial;
    if (!_body) return;
    // Bounces between two surfaces may add speed; the launch speed is the most a ball ever gets.
    _body->SetMaxSpeed(speed);
    _body->SetVelocity(glm::normalize(flat) * speed);
}

void SandboxBall::OnContactEnter(const Engine::Contact& contact) {
    if (contact.rigidbody && contact.rigidbody->IsKinematic()) KeepSpeed();
    if (SandboxBounces* bounces = _bounces.Get()) {
        const Engine::Vector3 point = contact.pointCount > 0 ? contact.points[0].point : GetTransform().Position();
        const Engine::Vector3 normal = contact.pointCount > 0 ? contact.points[0].normal : Engine::Vec3::Up;
        bounces->Bounce(point, normal, SandboxBounces::SurfaceOfLayer(contact.object->Layer()));
    }
}

void SandboxBall::OnContactExit(const Engine::Contact& contact) {
    if (contact.rigidbody && contact.rigidbody->IsKinematic()) KeepSpeed();
}

void SandboxBall::KeepSpeed() {
    if (!_body || _speed <= 0.0f) return;
    const Engine::Vector3 v = Flat(_body->Velocity());
    const float current = glm::length(v);
    if (std::abs(current - _speed) <= _speed * SPEED_TOLERANCE) return;
    // A ball stopped dead has no direction left; send it back down the lanes.
    const Engine::Vector3 direction = current > 1e-4f ? v / current : -Engine::Vec3::Forward;
    _body->SetVelocity(direction * _speed);
    ++_corrections;
}

}  // namespace Game
