/*
 * A collider that stores an unscaled radius and turns it into a Bullet sphere and an inner radius
 * for the scale it is given.
 */
#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : _radius(radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    float InnerRadius(const Vector3& scale) const override;

private:
    float _radius;
};

}  // namespace Engine
