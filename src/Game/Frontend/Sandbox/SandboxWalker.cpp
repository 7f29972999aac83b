/*
 * Moves the body toward lower z by speed times step and, once it reaches the end, returns it to
 * the start and counts a lap.
 */
#include "Game/Frontend/Sandbox/SandboxWalker.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"

namespace Game {

SandboxWalker::SandboxWalker(Engine::SceneObject& body, float startZ, float endZ, float speed)
    : _body(&body), _startZ(startZ), _endZ(endZ), _speed(speed) {}

void SandboxWalker::EveryFixedStep() {
    Engine::SceneObject* body = _body.Get();
    if (!body) return;
    Engine::Transform& t = body->GetTransform();
    Engine::Vector3 p = t.Position();
    p.z -= _speed * Engine::Time::DeltaTime();
    if (p.z > _endZ) {
        t.SetPosition(p);
        return;
    }
    // Restarts exactly at the start, dropping any overshoot past the end.
    p.z = _startZ;
    body->SetActive(false);
    t.SetPosition(p);
    body->SetActive(true);
    ++_laps;
}

}  // namespace Game
