/*
 * Turns one procedural clip description into an offset that changes over time. Start, Reset and
 * Advance alter the running state, while Pose only reads it and computes the offset afresh, so it
 * can be called any number of times between advances. Triggered kinds run on _time, turned into a
 * 0 to 1 share by Progress. Driven kinds ignore Start and follow the value passed to Advance,
 * through _phase and _bobHeight or through _roll.
 */
#include "Engine/Animation/ClipPlayback.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Animation/Animator.h"

namespace Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
// Recoil: the kick takes this share of the clip, the return the rest.
constexpr float RECOIL_KICK = 0.2f;
// Pop-in: the overshoot is reached at this share of the clip.
constexpr float POP_PEAK = 0.6f;

// These easings map 0 to 0 and 1 to 1, so pieces joined at their ends don't jump. At 0.5 EaseOut
// gives 0.75, EaseIn 0.25 and EaseInOut 0.5.
float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
float EaseIn(float t) { return t * t; }
float EaseInOut(float t) { return t * t * (3.0f - 2.0f * t); }

Quaternion AxisRotation(float degrees, const Vector3& axis) { return glm::angleAxis(glm::radians(degrees), axis); }

}  // namespace

// _parameterId hashes the moved-in _clip.parameter, so _clip must stay declared before it in the
// class.
ClipPlayback::ClipPlayback(ProceduralClip clip)
    : _clip(std::move(clip)), _parameterId(Animator::StringToHash(_clip.parameter)) {}

// Triggering again mid-play restarts the other kinds from 0; a fallen target needs Reset before it
// can fall again.
void ClipPlayback::Start() {
    if (_clip.kind == ProceduralClipKind::Fall && _started) return;
    _started = true;
    _time = 0.0f;
}

void ClipPlayback::Reset() {
    _started = false;
    _time = _phase = _bobHeight = _roll = 0.0f;
}

// A duration of zero or less counts as finished at once, which also avoids the division: such a
// Fall lies flat immediately, such a Recoil never shows.
float ClipPlayback::Progress() const {
    if (!_started) return 0.0f;
    return _clip.duration > 0.0f ? std::min(1.0f, _time / _clip.duration) : 1.0f;
}

bool ClipPlayback::IsPlaying() const { return _started && Progress() < 1.0f; }

void ClipPlayback::Advance(float dt, float value) {
    switch (_clip.kind) {
        case ProceduralClipKind::Recoil:
        case ProceduralClipKind::Fall:
        case ProceduralClipKind::PopIn:
            // Time stops at the duration; the inner max keeps a negative duration from pulling it
            // below 0.
            if (_started) _time = std::min(_time + dt, std::max(_clip.duration, 0.0f));
            break;
        case ProceduralClipKind::WalkBob: {
            const float speed = std::fabs(value);
            _bobHeight = _clip.amplitude * speed;
            if (_clip.maxAmplitude > 0.0f) _bobHeight = std::min(_bobHeight, _clip.maxAmplitude);
            // With frequency 0.4 and speed 5 the phase gains 2 bobs per second. Only the fraction
            // is kept, so it stays small over long walks.
            _phase += _clip.frequency * speed * dt;
            _phase -= std::floor(_phase);
            _time = _phase;
            break;
        }
        case ProceduralClipKind::Lean: {
            const float target = -_clip.angle * std::clamp(value, -1.0f, 1.0f);
            if (_clip.sharpness <= 0.0f)
                _roll = target;
            else
                _roll += (target - _roll) * (1.0f - std::exp(-_clip.sharpness * dt));
            break;
        }
    }
}

AnimatorPose ClipPlayback::Pose(const Quaternion& restRotation) const {
    AnimatorPose pose;
    const float p = Progress();
    switch (_clip.kind) {
        case ProceduralClipKind::Recoil: {
            // Leaving here keeps the identity pose, so the target rests exactly at its rest
            // position before and after the kick.
            if (!_started || p >= 1.0f) break;
            // Both branches give 1 at the 0.2 mark. With distance 0.12, p = 0.1 gives 0.75, or
            // 0.09 back; p = 0.6 is halfway home at 0.06.
            const float back = p < RECOIL_KICK ? EaseOut(p / RECOIL_KICK)
                                               : 1.0f - EaseInOut((p - RECOIL_KICK) / (1.0f - RECOIL_KICK));
            pose.position = restRotation * Vector3(0.0f, 0.0f, -_clip.distance * back);
            break;
        }
        case ProceduralClipKind::Fall: {
            // Unlike the other triggered kinds there is no exit at p = 1, which is what keeps the
            // target down.
            if (!_started) break;
            const float e = EaseIn(p);  // falls faster as it goes
            pose.rotation = AxisRotation(_clip.angle * e, Vec3::Right);
            pose.position = Vector3(0.0f, -_clip.distance * e, 0.0f);
            break;
        }
        case ProceduralClipKind::PopIn: {
            if (!_started || p >= 1.0f) break;
            // With scales 0.8 and 1.05, p = 0.3 eases to 0.75 and gives 0.9875; both branches meet
            // at peakScale when p = 0.6.
            const float s = p < POP_PEAK ? Lerp(_clip.startScale, _clip.peakScale, EaseOut(p / POP_PEAK))
                                         : Lerp(_clip.peakScale, 1.0f, EaseInOut((p - POP_PEAK) / (1.0f - POP_PEAK)));
            pose.scale = Vector3(s);
            break;
        }
        case ProceduralClipKind::WalkBob:
            // The absolute sine repeats with each whole phase and is 0 there, so wrapping the
            // phase causes no jump.
            pose.position = Vector3(0.0f, _bobHeight * std::fabs(std::sin(PI * _phase)), 0.0f);
            break;
        case ProceduralClipKind::Lean:
            if (_roll != 0.0f) pose.rotation = AxisRotation(_roll, Vec3::Forward);
            break;
    }
    return pose;
}

}  // namespace Engine
