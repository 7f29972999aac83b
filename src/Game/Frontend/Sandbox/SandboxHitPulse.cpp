/*
 * Counts each contact and, while the look object exists, plays a short scale punch on it.
 */
#include "Game/Frontend/Sandbox/SandboxHitPulse.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Tweening/Tween.h"

namespace Game {
namespace {

constexpr float PULSE = 0.18f;  // share of the size added at the peak
constexpr float PULSE_SECONDS = 0.25f;
constexpr int PULSE_VIBRATO = 6;

}  // namespace

void SandboxHitPulse::OnContactEnter(const Engine::Contact&) {
    ++_hits;
    Engine::SceneObject* look = _look.Get();
    if (!look) return;
    Engine::Transform& t = look->GetTransform();
    // Must come before the scale is read: a size taken in mid-pulse would become the base of the
    // next one.
    Engine::Tween::Kill(t, true);
    const Engine::Vector3 size = t.LocalScale();
    // Height is left out, so the swell is sideways only: a width of 2 gives a punch of 0.36.
    Engine::Tween::PunchScale(t, Engine::Vector3(size.x, 0.0f, size.z) * PULSE, PULSE_SECONDS, PULSE_VIBRATO, 0.5f);
}

}  // namespace Game
