#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Physics/PhysicsMaterial.h"

class btCollisionShape;
class btRigidBody;

namespace Engine {

class PhysicsWorld;
class Rigidbody;

// A collision shape on a scene object. Without a Rigidbody on its object or a parent it is a
// static collider (it still follows its transform when moved). With one, it moves with that body:
// the first enabled collider on the Rigidbody's own object gives the body its shape; any other
// collider under the body (on the same object or on children) is carried along, which is how a
// trigger on a child of a ball works. Carried solid colliders push others but do not add to the
// body's own response.
//
// A trigger reports OnTriggerEnter/Exit instead of contacts and lets everything pass through. A
// collider that moves further than its inner radius in a sub-step is swept along its motion for
// the pairs with a trigger, so a fast body crossing a thin trigger (or a fast trigger crossing a
// thin body) still gets one enter and one exit.
// Transform scale applies to the shape (spheres and capsules take the largest relevant axis).
// Setters take effect at once. The body a collider moves with is looked up when it joins the
// world (enable, activation, or a body appearing above it); re-parenting it under another body
// takes effect when it is next enabled.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center);
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    const PhysicsMaterial& Material() const { return _material; }
    void SetMaterial(const PhysicsMaterial& material);

    // The rigid body this collider moves with, or null for a static collider or one not in a world.
    Rigidbody* AttachedRigidbody() const { return _rigidbody; }
    bool InWorld() const { return _index >= 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The Bullet shape for the given absolute world scale.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    // The radius of the largest sphere that fits in the shape at that scale (sizes continuous collision).
    virtual float InnerRadius(const Vector3& scale) const = 0;
    // Subclasses call this after a change of size.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class PhysicsDispatch;
    friend class Rigidbody;
    friend class TriggerSweeps;

    // The role of this collider's Bullet body.
    enum class Role : std::uint8_t { Static, Kinematic, Dynamic };

    // What every tick reads first, together: most colliders stop at these.
    Rigidbody* _rigidbody = nullptr;
    std::unique_ptr<btRigidBody> _body;
    std::uint64_t _syncedVersion = 0;
    int _syncedLayer = 0;
    Role _role = Role::Static;
    bool _isTrigger = false;
    // In the world since the last tick: at its first tick it stands where it was put, without a
    // sweep from where it joined (a pool's parking place).
    bool _joinedSinceTick = false;
    PhysicsWorld* _world = nullptr;
    std::unique_ptr<btCollisionShape> _shape;
    Vector3 _shapeScale{0.0f};
    Vector3 _center{0.0f};
    Vector3 _velocityBeforeStep{0.0f};
    Quaternion _syncedRotation = IdentityRotation();
    PhysicsMaterial _material;
    std::uint32_t _id = 0;
    int _index = -1;      // position in the world's list while in the world
    int _bodySlot = -1;   // position in its rigid body's list of colliders
    std::vector<std::uint64_t> _pairKeys;  // the pairs it is in after the last tick (PhysicsDispatch)
    int _triggerLayer = -1;  // the layer it is counted on as a trigger in the world, or -1
    bool _shapeDirty = true;
};

}  // namespace Engine
