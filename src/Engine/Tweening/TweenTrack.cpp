/*
 * Turns eased progress into a value on a transform or a custom setter. Capture has to run before
 * Apply: it reads the current value into `start` and derives `end` from `goal`, and Apply then
 * blends or offsets from them according to the record's shape. Values travel as a Vector4 whatever
 * the property is, so Read and Write do the packing for each one. PunchWave and JumpArc are pure
 * curves that Apply scales by goal or strength.
 */
#include "Engine/Tweening/TweenTrack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Core/Transform.h"

namespace Engine {
namespace {

using Property = TweenRecord::Property;
using Shape = TweenRecord::Shape;

// Records store quaternions as x, y, z, w, while the Quaternion constructor takes w first; this
// pair switches the order.
Vector4 FromQuat(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion ToQuat(const Vector4& v) { return Quaternion(v.w, v.x, v.y, v.z); }

bool IsQuaternion(Property p) { return p == Property::Rotation || p == Property::LocalRotation; }

Vector4 Read(const TweenRecord& r) {
    const Transform* t = r.transform;
    switch (r.property) {
        case Property::Position: return Vector4(t->Position(), 0.0f);
        case Property::LocalPosition: return Vector4(t->LocalPosition(), 0.0f);
        case Property::LocalScale: return Vector4(t->LocalScale(), 0.0f);
        // A single axis travels in x, so Write takes it from v.x for ScaleY and ScaleZ too.
        case Property::ScaleX: return Vector4(t->LocalScale().x, 0.0f, 0.0f, 0.0f);
        case Property::ScaleY: return Vector4(t->LocalScale().y, 0.0f, 0.0f, 0.0f);
        case Property::ScaleZ: return Vector4(t->LocalScale().z, 0.0f, 0.0f, 0.0f);
        case Property::Rotation: return FromQuat(t->Rotation());
        case Property::LocalRotation: return FromQuat(t->LocalRotation());
        case Property::EulerAngles: return Vector4(t->EulerAngles(), 0.0f);
        case Property::LocalEulerAngles: return Vector4(t->LocalEulerAngles(), 0.0f);
        case Property::Custom: return r.getter ? r.getter() : Vector4(0.0f);
        case Property::None: break;
    }
    return Vector4(0.0f);
}

void SetScaleAxis(Transform& t, int axis, float value) {
    // Reads the whole scale back first, so one axis changes and tweens on the other axes keep
    // their values.
    Vector3 s = t.LocalScale();
    s[axis] = value;
    t.SetLocalScale(s);
}

void Write(TweenRecord& r, const Vector4& v) {
    Transform* t = r.transform;
    const Vector3 v3(v);
    switch (r.property) {
        case Property::Position: t->SetPosition(v3); break;
        case Property::LocalPosition: t->SetLocalPosition(v3); break;
        case Property::LocalScale: t->SetLocalScale(v3); break;
        case Property::ScaleX: SetScaleAxis(*t, 0, v.x); break;
        case Property::ScaleY: SetScaleAxis(*t, 1, v.x); break;
        case Property::ScaleZ: SetScaleAxis(*t, 2, v.x); break;
        case Property::Rotation: t->SetRotation(ToQuat(v)); break;
        case Property::LocalRotation: t->SetLocalRotation(ToQuat(v)); break;
        case Property::EulerAngles: t->SetEulerAngles(v3); break;
        case Property::LocalEulerAngles: t->SetLocalEulerAngles(v3); break;
        case Property::Custom:
            if (r.setter) r.setter(v);
            break;
        case Property::None: break;
    }
}

}  // namespace

void TweenTrack::Capture(TweenRecord& r) {
    if (r.property == Property::None) return;
    r.start = Read(r);
    switch (r.shape) {
        case Shape::Slerp: r.end = FromQuat(EulerToQuaternion(Vector3(r.goal))); break;
        case Shape::LookAt: {
            const Vector3 from = r.transform->Position();
            Quaternion look = LookRotation(Vector3(r.goal) - from, r.up);
            // Local rotations look in the parent's frame.
            if (r.property == Property::LocalRotation && r.transform->Parent())
                look = glm::inverse(r.transform->Parent()->Rotation()) * look;
            r.end = FromQuat(look);
            break;
        }
        default: r.end = r.goal; break;
    }
}

// Sine half-waves under a linear fade. With swings 2, elasticity 0.5 and p 0.75 the sine is -1,
// elasticity makes it -0.5 and the fade of 0.25 gives -0.125. The early return makes both ends
// exactly 0, so a punch finishes on its start value.
float TweenTrack::PunchWave(float p, int swings, float elasticity) {
    if (p <= 0.0f || p >= 1.0f) return 0.0f;
    const float n = static_cast<float>(std::max(1, swings));
    float w = std::sin(std::numbers::pi_v<float> * n * p);
    if (w < 0.0f) w *= elasticity;
    return w * (1.0f - p);
}

float TweenTrack::JumpArc(float p, int jumps) {
    if (p <= 0.0f || p >= 1.0f) return 0.0f;
    const float s = p * static_cast<float>(std::max(1, jumps));
    // The fraction is the progress inside the current hop: with 2 jumps, p 0.25 gives f 0.5 and
    // height 1, while p 0.5 gives f 0 and touches down.
    const float f = s - std::floor(s);
    return 4.0f * f * (1.0f - f);
}

void TweenTrack::Apply(TweenRecord& r, float p) {
    if (r.property == Property::None) return;
    switch (r.shape) {
        case Shape::Line: Write(r, r.start + (r.end - r.start) * p); break;
        case Shape::Slerp:
        case Shape::LookAt: {
            const Quaternion q = glm::normalize(glm::slerp(ToQuat(r.start), ToQuat(r.end), p));
            Write(r, FromQuat(q));
            break;
        }
        case Shape::Jump: {
            Vector4 v = r.start + (r.end - r.start) * p;
            v.y += r.strength * JumpArc(p, r.count);
            Write(r, v);
            break;
        }
        case Shape::Punch: {
            const Vector3 offset = Vector3(r.goal) * PunchWave(p, r.count, r.strength);
            // Adding components would not combine rotations, so the offset becomes a quaternion
            // applied on the right, in the start rotation's own frame.
            if (IsQuaternion(r.property))
                Write(r, FromQuat(ToQuat(r.start) * EulerToQuaternion(offset)));
            else
                Write(r, r.start + Vector4(offset, 0.0f));
            break;
        }
    }
}

}  // namespace Engine
