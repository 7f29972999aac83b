#pragma once

#include <array>
#include <span>

#include "Engine/Core/Math.h"

namespace Engine {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
    Vector3 point{0.0f};
    // Unit normal pointing from the other collider toward the receiving one (the way the receiver is pushed).
    Vector3 normal{0.0f};
    // Signed gap between the surfaces: negative while they overlap, zero or slightly positive for a
    // contact the solver resolved before the shapes met (fast bodies).
    float separation = 0.0f;
};

// One contact as seen by the receiving side: everything named "other" is the collider it touched.
struct Contact {
    static constexpr int MAX_POINTS = 4;

    Collider* collider = nullptr;             // the other collider
    SceneObject* object = nullptr;            // the other collider's scene object
    Rigidbody* rigidbody = nullptr;           // the rigid body the other collider moves with, if any
    SceneObject* rigidbodyObject = nullptr;   // that rigid body's scene object, if any
    Collider* thisCollider = nullptr;         // the receiving side's own collider
    // Velocity of the receiving side minus the other's, as they met (before the tick resolved it).
    Vector3 relativeVelocity{0.0f};
    std::array<ContactPoint, MAX_POINTS> points{};
    int pointCount = 0;  // zero for a contact exit

    std::span<const ContactPoint> Points() const { return {points.data(), static_cast<size_t>(pointCount)}; }
    // The touched body's scene object: the rigid body's object where the other collider has one,
    // else the collider's own object.
    SceneObject& BodyObject() const { return rigidbodyObject ? *rigidbodyObject : *object; }
};

}  // namespace Engine
