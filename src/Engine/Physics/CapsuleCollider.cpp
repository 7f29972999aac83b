/*
 * Turns radius, height and axis into a Bullet capsule. Both the shape and its inner radius come
 * from Scaled, so they agree at any scale, and each setter stores its value before it marks the
 * shape stale.
 */
#include "Engine/Physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

namespace Engine {

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis axis) {
    _axis = axis;
    ShapeChanged();
}

void CapsuleCollider::Scaled(const Vector3& scale, float& radius, float& halfLength) const {
    const Vector3 s = glm::abs(scale);
    float along = s.y, across = std::max(s.x, s.z);
    if (_axis == Axis::X) along = s.x, across = std::max(s.y, s.z);
    if (_axis == Axis::Z) along = s.z, across = std::max(s.x, s.y);
    radius = std::max(0.0f, _radius) * across;
    // Taking off the radius leaves only the cylinder, which is the height Bullet expects: radius
    // 0.5 and height 2 at scale 1 give 0.5, so 1 in full. A height of 0.8 would give -0.1, and
    // clamps to 0.
    halfLength = std::max(0.0f, _height * along * 0.5f - radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    float radius = 0.0f, halfLength = 0.0f;
    Scaled(scale, radius, halfLength);
    switch (_axis) {
        case Axis::X: return std::make_unique<btCapsuleShapeX>(radius, 2.0f * halfLength);
        case Axis::Z: return std::make_unique<btCapsuleShapeZ>(radius, 2.0f * halfLength);
        case Axis::Y: break;
    }
    return std::make_unique<btCapsuleShape>(radius, 2.0f * halfLength);
}

float CapsuleCollider::InnerRadius(const Vector3& scale) const {
    float radius = 0.0f, halfLength = 0.0f;
    Scaled(scale, radius, halfLength);
    return radius;
}

}  // namespace Engine
