#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    explicit BoxCollider(const Vector3& size = Vector3(1.0f)) : _size(size) {}

    // Full edge lengths in the object's local space.
    const Vector3& Size() const { return _size; }
    void SetSize(const Vector3& size);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    float InnerRadius(const Vector3& scale) const override;

private:
    Vector3 _size;
};

}  // namespace Engine
