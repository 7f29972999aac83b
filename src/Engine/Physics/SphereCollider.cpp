/*
 * Sizes a sphere from its radius and the object's scale, and reports radius changes through
 * ShapeChanged.
 */
#include "Engine/Physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

namespace Engine {
namespace {
float LargestAxis(const Vector3& s) { return std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)}); }
}  // namespace

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(InnerRadius(scale));
}

// Radius 0.5 at scale (1, -3, 2) gives 1.5; a negative radius counts as 0.
float SphereCollider::InnerRadius(const Vector3& scale) const { return std::max(0.0f, _radius) * LargestAxis(scale); }

}  // namespace Engine
