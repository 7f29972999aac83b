/*
 * Keeps a body's settings and velocity in its own fields and passes them on to the Bullet body of
 * its main collider. Setters store the value first, then push it through ApplySettings, which does
 * nothing unless that body exists in the dynamic role. Velocities are read from the live body when
 * there is one and from the fields otherwise. Moves asked for in the world wait as pending poses.
 */
#include "Engine/Physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {
namespace {

using namespace PhysicsMath;

// Bullet treats a mass of 0 as immovable, so SetMass raises 0 or a negative mass to this floor.
constexpr float MIN_MASS = 1e-4f;
// Continuous collision starts when a body moves more than its inner radius in one tick and
// sweeps a sphere of two thirds of that radius (so resting contacts are not swept).
constexpr float SWEPT_RADIUS_FRACTION = 2.0f / 3.0f;

// Gives a per-axis multiplier, 0 for frozen and 1 for free: FreezePositionY yields (1, 0, 1),
// which turns a velocity of (3, 5, 2) into (3, 0, 2).
Vector3 Unfrozen(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return Vector3(HasConstraint(set, x) ? 0.0f : 1.0f, HasConstraint(set, y) ? 0.0f : 1.0f, HasConstraint(set, z) ? 0.0f : 1.0f);
}

Vector3 LinearFactor(RigidbodyConstraints c) {
    return Unfrozen(c, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                    RigidbodyConstraints::FreezePositionZ);
}

Vector3 AngularFactor(RigidbodyConstraints c) {
    return Unfrozen(c, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                    RigidbodyConstraints::FreezeRotationZ);
}

}  // namespace

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = GetRuntime().GetSystem<PhysicsWorld>()) world->AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
    if (_world) _world->RemoveRigidbody(*this);
}

void Rigidbody::SetType(BodyType type) {
    if (_type == type) return;
    _type = type;
    // The role lives in how the body is filed, so it is filed again; `false` keeps its current
    // contacts.
    if (_main && _world) _world->Refile(*_main, false);
}

void Rigidbody::SetMass(float mass) {
    _mass = std::max(mass, MIN_MASS);
    ApplySettings();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    ApplySettings();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    // Bullet's factors stop new forces and impulses on a frozen axis but leave the speed it
    // already has. Reading the velocities and setting them again clears those axes.
    Vector3 linear = Velocity(), angular = AngularVelocity();
    ApplySettings();
    SetVelocity(linear);
    SetAngularVelocity(angular);
}

void Rigidbody::SetDrag(float drag) {
    _drag = drag;
    ApplySettings();
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = drag;
    ApplySettings();
}

void Rigidbody::SetCollisionDetection(CollisionDetection mode) {
    _collisionDetection = mode;
    ApplySettings();
}

void Rigidbody::SetMaxSpeed(float speed) {
    // Infinity, NaN, zero and negative values all become 0, meaning no limit.
    _maxSpeed = std::isfinite(speed) && speed > 0.0f ? speed : 0.0f;
    if (_world) _world->TrackSpeedLimit(*this);
}

void Rigidbody::ApplyVelocityFactors(Vector3& linear, Vector3& angular) const {
    linear *= LinearFactor(_constraints);
    angular *= AngularFactor(_constraints);
}

void Rigidbody::ApplySettings() {
    if (!_main || !_main->_body || _main->_role != Collider::Role::Dynamic) return;
    btRigidBody& body = *_main->_body;
    // Inertia depends on both shape and mass, so it is worked out again on every call.
    btVector3 inertia(0, 0, 0);
    _main->_shape->calculateLocalInertia(_mass, inertia);
    body.setMassProps(_mass, inertia);
    body.setLinearFactor(ToBullet(LinearFactor(_constraints)));
    body.setAngularFactor(ToBullet(AngularFactor(_constraints)));
    body.setDamping(std::clamp(_drag, 0.0f, 1.0f), std::clamp(_angularDrag, 0.0f, 1.0f));
    if (_useGravity) {
        // Without the flag, Bullet overwrites a body's own gravity when the body is added or the
        // world's gravity changes, so zero gravity alone would not last.
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBullet(_world->Gravity()));
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    if (_collisionDetection == CollisionDetection::Continuous) {
        // An inner radius of 0.5 starts sweeping above 0.5 of motion, with a sphere of about 0.33.
        // A threshold of 0, as in the other branch, turns sweeping off.
        const float radius = _main->InnerRadius(_main->_shapeScale);
        body.setCcdMotionThreshold(radius);
        body.setCcdSweptSphereRadius(radius * SWEPT_RADIUS_FRACTION);
    } else {
        body.setCcdMotionThreshold(0.0f);
        body.setCcdSweptSphereRadius(0.0f);
    }
    // setMassProps changes only the local inertia; this carries it over to the world-space tensor
    // the solver uses.
    body.updateInertiaTensor();
    body.activate(true);
}

Vector3 Rigidbody::Velocity() const {
    // A broadphase handle means the body is filed in Bullet's world; until then the stored
    // velocity is the one that counts.
    if (_main && _main->_body && _main->_role != Collider::Role::Static && _main->_body->getBroadphaseHandle())
        return ToEngine(_main->_body->getLinearVelocity());
    return _velocity;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    // Stored for every role, but only a dynamic body receives it.
    _velocity = velocity * LinearFactor(_constraints);
    if (_main && _main->_body && _main->_role == Collider::Role::Dynamic) {
        _main->_body->setLinearVelocity(ToBullet(_velocity));
        _main->_body->activate(true);
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    if (_main && _main->_body && _main->_role != Collider::Role::Static && _main->_body->getBroadphaseHandle())
        return ToEngine(_main->_body->getAngularVelocity());
    return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    _angularVelocity = velocity * AngularFactor(_constraints);
    if (_main && _main->_body && _main->_role == Collider::Role::Dynamic) {
        _main->_body->setAngularVelocity(ToBullet(_angularVelocity));
        _main->_body->activate(true);
    }
}

void Rigidbody::AddForce(const Vector3& force) {
    // Unlike a velocity, a force is not kept for later: with no dynamic body it is dropped.
    if (!_main || !_main->_body || _main->_role != Collider::Role::Dynamic) return;
    _main->_body->applyCentralForce(ToBullet(force));
    _main->_body->activate(true);
}

void Rigidbody::AddImpulse(const Vector3& impulse) {
    if (!_main || !_main->_body || _main->_role != Collider::Role::Dynamic) return;
    _main->_body->applyCentralImpulse(ToBullet(impulse));
    _main->_body->activate(true);
}

void Rigidbody::MovePosition(const Vector3& position) {
    // In the world the move waits for a tick, and a second call before then replaces the first.
    // Otherwise the transform changes at once.
    if (_main && _world) {
        _pendingPosition = position;
        return;
    }
    GetTransform().SetPosition(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    // Kept apart from the pending position, so either can be set alone.
    if (_main && _world) {
        _pendingRotation = rotation;
        return;
    }
    GetTransform().SetRotation(rotation);
}

}  // namespace Engine
