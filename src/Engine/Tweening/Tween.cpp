/*
 * Builds tweens by filling in TweenRecords that the TweenManager creates, and hands back handles
 * to them. The factories go through NewRecord, which gets or adds the manager, and then write the
 * goal, duration and shape; nothing here reads a start value or moves a target. Transform tweens
 * share TransformTween, with Punch and JumpTween adding their extra settings through the returned
 * handle, while getter/setter tweens, timers and sequences fill in records of their own. Kills and
 * queries look the manager up without adding it, and answer 0 or false when there is none.
 */
#include "Engine/Tweening/Tween.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tweening/TweenManager.h"

namespace Engine {
namespace {

using Kind = TweenRecord::Kind;
using Property = TweenRecord::Property;
using Shape = TweenRecord::Shape;

// The manager if one exists; kills and queries never create one.
TweenManager* Existing() {
    return Runtime::HasCurrent() ? Runtime::Current().GetSystem<TweenManager>() : nullptr;
}

// Null when there is no manager or when it finds no record for the handle, so callers test the
// result before writing.
TweenRecord* RecordOf(const TweenHandle& handle) {
    TweenManager* m = Existing();
    return m ? m->Find(handle) : nullptr;
}

// Gives both the record to fill in and, through `handle`, the caller's handle to it. Without a
// runtime it returns null and leaves `handle` as it was passed in, which the factories then return
// as their dead handle.
TweenRecord* NewRecord(Kind kind, TweenHandle& handle) {
    TweenManager* m = Tween::Manager();
    if (!m) return nullptr;
    handle = m->Create(kind);
    return m->Find(handle);
}

// Stores the owner's address as the identity and its life token beside it. The address alone could
// not tell that the owner is gone, so both are set together, and hasLife marks the record as
// having an owner at all.
void TieTo(TweenRecord& r, const ObjectBase& owner) {
    r.targetKey = &owner;
    r.life = owner.LifeToken();
    r.hasLife = true;
}

// Common base of the transform factories. `goal` is read according to `shape` and `property`: an
// end value, a punch offset, Euler angles or a point to look at.
TweenHandle TransformTween(Transform& target, Property property, Shape shape, const Vector4& goal, float duration) {
    TweenHandle handle;
    TweenRecord* r = NewRecord(Kind::Tweener, handle);
    if (!r) return handle;
    // The tie is to the transform's object, not to the transform itself, so the key is that
    // object's address.
    TieTo(*r, target.Object());
    r->transform = &target;
    r->property = property;
    r->shape = shape;
    r->goal = goal;
    // A negative duration becomes 0.
    r->duration = std::max(0.0f, duration);
    return handle;
}

TweenHandle Punch(Transform& target, Property property, const Vector3& punch, float duration, int vibrato,
                  float elasticity) {
    TweenHandle handle = TransformTween(target, property, Shape::Punch, Vector4(punch, 0.0f), duration);
    // TransformTween returns only a handle, so the record is looked up again; it is null when
    // there was no runtime.
    if (TweenRecord* r = RecordOf(handle)) {
        // In a punch, count holds the swings and strength the elasticity. At least one swing is
        // kept, and an elasticity of 1.5 is cut to 1.
        r->count = std::max(1, vibrato);
        r->strength = std::clamp(elasticity, 0.0f, 1.0f);
    }
    return handle;
}

TweenHandle JumpTween(Transform& target, Property property, const Vector3& end, float height, int jumps,
                      float duration) {
    TweenHandle handle = TransformTween(target, property, Shape::Jump, Vector4(end, 0.0f), duration);
    if (TweenRecord* r = RecordOf(handle)) {
        // Here the same two fields mean something else: strength is the hop height, taken as
        // given, and count is the number of hops, with 0 raised to 1.
        r->strength = height;
        r->count = std::max(1, jumps);
    }
    return handle;
}

}  // namespace

TweenManager* Tween::Manager() {
    if (!Runtime::HasCurrent()) {
        Log::Error("[Tween] No runtime: the tween cannot run");
        return nullptr;
    }
    Runtime& runtime = Runtime::Current();
    // Looked up before adding, so later calls reuse the manager that the first one added to this
    // runtime.
    if (auto* m = runtime.GetSystem<TweenManager>()) return m;
    return &runtime.AddSystem<TweenManager>();
}

TweenHandle Tween::Move(Transform& target, const Vector3& end, float duration) {
    return TransformTween(target, Property::Position, Shape::Line, Vector4(end, 0.0f), duration);
}

TweenHandle Tween::MoveLocal(Transform& target, const Vector3& end, float duration) {
    return TransformTween(target, Property::LocalPosition, Shape::Line, Vector4(end, 0.0f), duration);
}

TweenHandle Tween::Scale(Transform& target, const Vector3& end, float duration) {
    return TransformTween(target, Property::LocalScale, Shape::Line, Vector4(end, 0.0f), duration);
}

TweenHandle Tween::Scale(Transform& target, float uniformEnd, float duration) {
    return Scale(target, Vector3(uniformEnd), duration);
}

TweenHandle Tween::ScaleX(Transform& target, float end, float duration) {
    // The end value goes in the goal's x for ScaleX, ScaleY and ScaleZ alike; the property, not
    // the slot, picks the axis.
    return TransformTween(target, Property::ScaleX, Shape::Line, Vector4(end, 0.0f, 0.0f, 0.0f), duration);
}

TweenHandle Tween::ScaleY(Transform& target, float end, float duration) {
    return TransformTween(target, Property::ScaleY, Shape::Line, Vector4(end, 0.0f, 0.0f, 0.0f), duration);
}

TweenHandle Tween::ScaleZ(Transform& target, float end, float duration) {
    return TransformTween(target, Property::ScaleZ, Shape::Line, Vector4(end, 0.0f, 0.0f, 0.0f), duration);
}

TweenHandle Tween::Rotate(Transform& target, const Vector3& endEuler, float duration, RotateMode mode) {
    // Both modes store the same Euler goal, but this one tweens the angles as plain numbers, so 0
    // to 720 passes through 360. The other blends rotations, where 720 degrees is the same as 0.
    if (mode == RotateMode::FastBeyond360)
        return TransformTween(target, Property::EulerAngles, Shape::Line, Vector4(endEuler, 0.0f), duration);
    return TransformTween(target, Property::Rotation, Shape::Slerp, Vector4(endEuler, 0.0f), duration);
}

TweenHandle Tween::RotateLocal(Transform& target, const Vector3& endEuler, float duration, RotateMode mode) {
    if (mode == RotateMode::FastBeyond360)
        return TransformTween(target, Property::LocalEulerAngles, Shape::Line, Vector4(endEuler, 0.0f), duration);
    return TransformTween(target, Property::LocalRotation, Shape::Slerp, Vector4(endEuler, 0.0f), duration);
}

TweenHandle Tween::LookAt(Transform& target, const Vector3& worldPoint, float duration, const Vector3& up) {
    // The goal holds the world point, not a rotation, so a reader of the record has to check the
    // shape before using it.
    TweenHandle handle = TransformTween(target, Property::Rotation, Shape::LookAt, Vector4(worldPoint, 0.0f), duration);
    if (TweenRecord* r = RecordOf(handle)) r->up = up;
    return handle;
}

TweenHandle Tween::Jump(Transform& target, const Vector3& end, float height, int jumps, float duration) {
    return JumpTween(target, Property::Position, end, height, jumps, duration);
}

TweenHandle Tween::JumpLocal(Transform& target, const Vector3& end, float height, int jumps, float duration) {
    return JumpTween(target, Property::LocalPosition, end, height, jumps, duration);
}

TweenHandle Tween::PunchPosition(Transform& target, const Vector3& punch, float duration, int vibrato,
                                 float elasticity) {
    return Punch(target, Property::LocalPosition, punch, duration, vibrato, elasticity);
}

TweenHandle Tween::PunchScale(Transform& target, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(target, Property::LocalScale, punch, duration, vibrato, elasticity);
}

TweenHandle Tween::PunchRotation(Transform& target, const Vector3& punch, float duration, int vibrato,
                                 float elasticity) {
    return Punch(target, Property::LocalRotation, punch, duration, vibrato, elasticity);
}

TweenHandle Tween::Custom(const ObjectBase& owner, std::function<Vector4()> getter,
                          std::function<void(const Vector4&)> setter, const Vector4& end, float duration) {
    TweenHandle handle;
    TweenRecord* r = NewRecord(Kind::Tweener, handle);
    if (!r) return handle;
    TieTo(*r, owner);
    // The value is reached only through the two functions, so no transform or shape is set. A
    // getter for a single number uses x and leaves the rest 0.
    r->property = Property::Custom;
    r->getter = std::move(getter);
    r->setter = std::move(setter);
    r->goal = end;
    r->duration = std::max(0.0f, duration);
    return handle;
}

TweenHandle Tween::DelayedCall(float seconds, std::function<void()> callback, bool unscaledTime) {
    TweenHandle handle;
    TweenRecord* r = NewRecord(Kind::Timer, handle);
    if (!r) return handle;
    // A timer is a record with nothing to animate: its duration is the wait, and the callback runs
    // as its completion. No owner is tied here, so targetKey is not set.
    r->duration = std::max(0.0f, seconds);
    r->ease = Ease::Linear;
    r->unscaled = unscaledTime;
    r->onComplete = std::move(callback);
    return handle;
}

TweenHandle Tween::DelayedCall(const ObjectBase& owner, float seconds, std::function<void()> callback,
                               bool unscaledTime) {
    TweenHandle handle = DelayedCall(seconds, std::move(callback), unscaledTime);
    // The owner is added after the timer is made, because the form without an owner ties it to
    // nothing.
    handle.SetTarget(owner);
    return handle;
}

SequenceHandle Tween::Sequence() {
    TweenHandle handle;
    // The returned record is not needed, since a new sequence starts with no settings of its own
    // here; only the filled-in handle is kept.
    NewRecord(Kind::Sequence, handle);
    return SequenceHandle(handle);
}

void Tween::Kill(const TweenHandle& tween, bool complete) {
    // Killing through a copy leaves the caller's handle object itself unchanged.
    TweenHandle copy = tween;
    copy.Kill(complete);
}

int Tween::Kill(const ObjectBase& target, bool complete) {
    TweenManager* m = Existing();
    return m ? m->KillByTarget(target, complete) : 0;
}

int Tween::Kill(const Transform& target, bool complete) {
    TweenManager* m = Existing();
    return m ? m->KillByTarget(target, complete) : 0;
}

int Tween::KillAll(bool complete) {
    TweenManager* m = Existing();
    return m ? m->KillAll(complete) : 0;
}

bool Tween::IsTweening(const ObjectBase& target) {
    TweenManager* m = Existing();
    return m && m->CountByTarget(target) > 0;
}

}  // namespace Engine
