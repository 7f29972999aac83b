/*
 * Builds a Bullet box from the scaled size and gives its smallest half extent as the inner radius.
 */
#include "Engine/Physics/BoxCollider.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "Engine/Physics/BulletMath.h"

namespace Engine {

void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    // Bullet takes half extents: size (2, 1, 4) at scale (1, -3, 1) gives (1, 1.5, 2).
    const Vector3 half = glm::max(glm::abs(_size * scale) * 0.5f, Vector3(0.0f));
    return std::make_unique<btBoxShape>(PhysicsMath::ToBullet(half));
}

float BoxCollider::InnerRadius(const Vector3& scale) const {
    const Vector3 half = glm::abs(_size * scale) * 0.5f;
    return std::min({half.x, half.y, half.z});
}

}  // namespace Engine
