#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

class Collider;
class PhysicsWorld;

enum class BodyType : std::uint8_t {
    Dynamic,    // moved by the simulation; writes its pose back to the transform after each tick
    Kinematic,  // moved by its transform (or MovePosition); follows it at the next tick and pushes dynamic bodies
    Static,     // never moves by itself, like a collider with no body
};

enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = 7,
    FreezeRotation = 56,
    FreezeAll = 63,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints c) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(c)) == static_cast<std::uint8_t>(c);
}

// Continuous collision sweeps a fast body between ticks so it cannot pass through thin walls; use it
// for small fast bodies such as balls.
enum class CollisionDetection : std::uint8_t { Discrete, Continuous };

// A physics body on a scene object. Its shape comes from the first enabled collider on the same
// object; other colliders on the object or its children move with it. A body with no collider on
// its own object is not simulated (its settings and velocity are kept for when one arrives).
// Dynamic bodies never fall asleep.
class Rigidbody : public Component {
public:
    explicit Rigidbody(BodyType type = BodyType::Dynamic) : _type(type) {}
    ~Rigidbody() override;

    BodyType Type() const { return _type; }
    void SetType(BodyType type);
    bool IsKinematic() const { return _type == BodyType::Kinematic; }
    void SetKinematic(bool kinematic) { SetType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    // Velocity damping per second, linear and angular (0 = none).
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    CollisionDetection GetCollisionDetection() const { return _collisionDetection; }
    void SetCollisionDetection(CollisionDetection mode);
    // The fastest a dynamic body may move, in units per second (0 = no limit; negative or not a
    // number means none too). Bounces can add speed (a ball wedged between two bouncy surfaces gains
    // on every hit), so the world scales a faster velocity back to this length, keeping its
    // direction, after every solver pass of every sub-step; a velocity set above it is cut at the
    // next sub-step, before the body moves.
    float MaxSpeed() const { return _maxSpeed; }
    void SetMaxSpeed(float speed);

    // World-space linear velocity. Setting it zeroes the frozen position axes; kinematic and static
    // bodies ignore it (a kinematic body's velocity comes from its motion).
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second; setting it zeroes the frozen rotation axes.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);
    // Force applied during the next tick only; impulse changes the velocity at once. Dynamic only.
    void AddForce(const Vector3& force);
    void AddImpulse(const Vector3& impulse);

    // Moves the body to the pose at the next tick (a kinematic body sweeps there and pushes what is
    // in the way). The transform changes at that tick.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // The collider whose shape the body uses while both are in the world, or null.
    Collider* MainCollider() const { return _main; }
    bool InWorld() const { return _world != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class PhysicsDispatch;

    // Pushes the settings to the Bullet body of the main collider, if there is one.
    void ApplySettings();
    void ApplyVelocityFactors(Vector3& linear, Vector3& angular) const;

    PhysicsWorld* _world = nullptr;
    Collider* _main = nullptr;
    std::vector<Collider*> _colliders;  // colliders in the world that move with it (any order)
    int _index = -1;                    // position in the world's list of bodies
    int _speedIndex = -1;               // position in the world's list of speed-limited bodies
    Vector3 _velocity{0.0f};         // kept while there is no Bullet body
    Vector3 _angularVelocity{0.0f};
    std::optional<Vector3> _pendingPosition;
    std::optional<Quaternion> _pendingRotation;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.0f;
    float _maxSpeed = 0.0f;
    BodyType _type;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    CollisionDetection _collisionDetection = CollisionDetection::Discrete;
    bool _useGravity = true;
};

}  // namespace Engine
