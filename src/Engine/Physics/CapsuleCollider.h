#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

// A capsule along one local axis. Height is the full length, caps included; a height below twice
// the radius gives a sphere.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, Axis axis = Axis::Y)
        : _radius(radius), _height(height), _axis(axis) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    Axis Direction() const { return _axis; }
    void SetDirection(Axis axis);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    float InnerRadius(const Vector3& scale) const override;

private:
    // Scaled radius and cylinder half-length for the given absolute scale.
    void Scaled(const Vector3& scale, float& radius, float& halfLength) const;

    float _radius;
    float _height;
    Axis _axis;
};

}  // namespace Engine
