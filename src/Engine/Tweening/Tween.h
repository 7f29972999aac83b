#pragma once

#include <functional>
#include <utility>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Tweening/RotateMode.h"
#include "Engine/Tweening/SequenceHandle.h"
#include "Engine/Tweening/TweenHandle.h"

namespace Engine {

class ObjectBase;
class Transform;
class TweenManager;

// The tweening facade for game code. Every call reaches the current runtime's TweenManager (adding
// it on first use). Tweens capture their start values when they first play (after their delay), run
// on scaled time with DEFAULT_EASE (OutQuad) unless told otherwise, and die when complete unless
// SetAutoKill(false). A tween whose target is destroyed stops silently, without its callbacks.
// Without a runtime nothing can run: the calls log an error and return dead handles.
class Tween {
public:
    // Null (and an error logged) when there is no runtime.
    static TweenManager* Manager();

    // Transforms. Positions and rotations are world values unless the name says Local; scales are local.
    static TweenHandle Move(Transform& target, const Vector3& end, float duration);
    static TweenHandle MoveLocal(Transform& target, const Vector3& end, float duration);
    static TweenHandle Scale(Transform& target, const Vector3& end, float duration);
    static TweenHandle Scale(Transform& target, float uniformEnd, float duration);
    static TweenHandle ScaleX(Transform& target, float end, float duration);
    static TweenHandle ScaleY(Transform& target, float end, float duration);
    static TweenHandle ScaleZ(Transform& target, float end, float duration);
    // Euler angles in degrees. FastBeyond360 interpolates the angles from the current ones, so
    // (0, 0, 0) -> (0, 720, 0) spins twice around y.
    static TweenHandle Rotate(Transform& target, const Vector3& endEuler, float duration,
                              RotateMode mode = RotateMode::Fast);
    static TweenHandle RotateLocal(Transform& target, const Vector3& endEuler, float duration,
                                   RotateMode mode = RotateMode::Fast);
    // Turns the transform until its forward points at `worldPoint` (the rotation is fixed when the
    // tween starts; a moving point is not followed).
    static TweenHandle LookAt(Transform& target, const Vector3& worldPoint, float duration,
                              const Vector3& up = Vec3::Up);
    // Moves to `end` while hopping `jumps` times, each hop `height` above the straight path at its
    // middle; it lands exactly on `end`.
    static TweenHandle Jump(Transform& target, const Vector3& end, float height, int jumps, float duration);
    static TweenHandle JumpLocal(Transform& target, const Vector3& end, float height, int jumps, float duration);
    // Pushes the value by `punch`, then swings back `vibrato` times with a decaying amplitude and ends
    // on the start value. elasticity in [0, 1]: how far swings go past the start (0 = never).
    static TweenHandle PunchPosition(Transform& target, const Vector3& punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    static TweenHandle PunchScale(Transform& target, const Vector3& punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);
    // punch in Euler degrees, applied on top of the local rotation.
    static TweenHandle PunchRotation(Transform& target, const Vector3& punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);

    // Any value reached through a getter and a setter, tied to the life of `owner` (which is also the
    // kill-by-target identity): opacities, colours, slider values.
    template <class Getter, class Setter>
    static TweenHandle To(const ObjectBase& owner, Getter getter, Setter setter, float end, float duration) {
        return Custom(
            owner, [g = std::move(getter)]() { return Vector4(static_cast<float>(g()), 0.0f, 0.0f, 0.0f); },
            [s = std::move(setter)](const Vector4& v) { s(v.x); }, Vector4(end, 0.0f, 0.0f, 0.0f), duration);
    }
    template <class Getter, class Setter>
    static TweenHandle To(const ObjectBase& owner, Getter getter, Setter setter, const Vector3& end, float duration) {
        return Custom(
            owner, [g = std::move(getter)]() { return Vector4(Vector3(g()), 0.0f); },
            [s = std::move(setter)](const Vector4& v) { s(Vector3(v)); }, Vector4(end, 0.0f), duration);
    }
    template <class Getter, class Setter>
    static TweenHandle To(const ObjectBase& owner, Getter getter, Setter setter, const Color& end, float duration) {
        return Custom(
            owner,
            [g = std::move(getter)]() {
                const Color c = g();
                return Vector4(c.r, c.g, c.b, c.a);
            },
            [s = std::move(setter)](const Vector4& v) { s(Color{v.x, v.y, v.z, v.w}); },
            Vector4(end.r, end.g, end.b, end.a), duration);
    }
    // Only the alpha of a colour; the other channels are read fresh on every step.
    template <class Getter, class Setter>
    static TweenHandle ToAlpha(const ObjectBase& owner, Getter getter, Setter setter, float endAlpha, float duration) {
        return Custom(
            owner, [g = getter]() { return Vector4(g().a, 0.0f, 0.0f, 0.0f); },
            [g = getter, s = std::move(setter)](const Vector4& v) {
                Color c = g();
                c.a = v.x;
                s(c);
            },
            Vector4(endAlpha, 0.0f, 0.0f, 0.0f), duration);
    }

    // Calls `callback` once after `seconds`, on unscaled time unless told otherwise. The first form
    // is tied to no object; the second is skipped if `owner` is destroyed first.
    static TweenHandle DelayedCall(float seconds, std::function<void()> callback, bool unscaledTime = true);
    static TweenHandle DelayedCall(const ObjectBase& owner, float seconds, std::function<void()> callback,
                                   bool unscaledTime = true);

    static SequenceHandle Sequence();

    static void Kill(const TweenHandle& tween, bool complete = false);
    // Every tween whose target is `target` (a transform and its scene object are one target); returns
    // how many were killed.
    static int Kill(const ObjectBase& target, bool complete = false);
    static int Kill(const Transform& target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const ObjectBase& target);

private:
    static TweenHandle Custom(const ObjectBase& owner, std::function<Vector4()> getter,
                              std::function<void(const Vector4&)> setter, const Vector4& end, float duration);
};

}  // namespace Engine
