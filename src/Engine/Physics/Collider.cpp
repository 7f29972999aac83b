/*
 * Keeps a collider's settings and passes changes on to the PhysicsWorld while it is in one.
 * Without a world the setters only store the value.
 */
#include "Engine/Physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::OnEnable() {
    PhysicsWorld* world = GetRuntime().GetSystem<PhysicsWorld>();
    if (!world) {
        static bool warned = false;
        if (!warned) Log::Warning("[Physics] Colliders need a PhysicsWorld system on the runtime; they stay inert");
        warned = true;
        return;
    }
    world->AddCollider(*this);
}

void Collider::OnDisable() {
    if (_world) _world->RemoveCollider(*this);
}

void Collider::SetCenter(const Vector3& center) {
    _center = center;
    if (_world) _world->Teleport(*this);
}

void Collider::SetTrigger(bool trigger) {
    // An unchanged value returns early and so spares the world a refile.
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    if (_world) _world->Refile(*this, true);
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    _material = material;
    // Bullet's body holds its own friction and restitution, so a live one is updated along with
    // _material; no new shape is needed.
    if (_body) {
        _body->setFriction(material.friction);
        _body->setRestitution(material.restitution);
    }
}

void Collider::ShapeChanged() {
    _shapeDirty = true;
    if (_world) _world->Refile(*this, false);
}

}  // namespace Engine
