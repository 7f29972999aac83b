#include "Engine/Physics/TriggerSweeps.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsDispatch.h"

namespace Engine {
namespace {

const Collider* ColliderOf(const btCollisionObject* o) { return static_cast<const Collider*>(o->getUserPointer()); }

// Every body the swept shape touches on its way, under the world's own pair rules (the layer
// matrix both ways, never two parts of one body), as long as one side of the pair is a trigger.
struct AllHits : btCollisionWorld::ConvexResultCallback {
    AllHits(Collider& self, const btCollisionObject& body, PhysicsDispatch& dispatch)
        : _self(self), _body(body), _dispatch(dispatch), _selfTrigger(!body.hasContactResponse()) {
        const btBroadphaseProxy* proxy = body.getBroadphaseHandle();
        m_collisionFilterGroup = proxy->m_collisionFilterGroup;
        m_collisionFilterMask = proxy->m_collisionFilterMask;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!(proxy->m_collisionFilterGroup & m_collisionFilterMask)) return false;
        if (!(m_collisionFilterGroup & proxy->m_collisionFilterMask)) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == &_body) return false;
        const Collider* other = ColliderOf(o);
        if (!other) return false;
        if (_self.AttachedRigidbody() && other->AttachedRigidbody() == _self.AttachedRigidbody()) return false;
        return _selfTrigger || !o->hasContactResponse();
    }

    // Keeps the closest fraction at 1, so every body on the way is reported, not just the first.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        if (const Collider* other = ColliderOf(result.m_hitCollisionObject))
            _dispatch.AddSweptTouch(_self, const_cast<Collider&>(*other));
        return m_closestHitFraction;
    }

    Collider& _self;
    const btCollisionObject& _body;
    PhysicsDispatch& _dispatch;
    bool _selfTrigger;
};

}  // namespace

void TriggerSweeps::Add(Collider& collider, const Collider* carrier) {
    const float reach = collider.InnerRadius(collider._shapeScale);
    _entries.push_back({&collider, carrier, btTransform::getIdentity(), btTransform::getIdentity(), reach * reach});
}

void TriggerSweeps::Begin() {
    for (Entry& e : _entries) {
        const btRigidBody& body = *e.collider->_body;
        if (e.carrier) {
            e.from = body.getWorldTransform();
            e.carrierFrom = e.carrier->_body->getWorldTransform();
        } else {
            // A kinematic body already stands where the sub-step takes it; it starts from its last pose.
            e.from = body.isKinematicObject() ? body.getInterpolationWorldTransform() : body.getWorldTransform();
        }
    }
}

btTransform TriggerSweeps::EndPose(const Entry& e) const {
    if (!e.carrier) return e.collider->_body->getWorldTransform();
    return e.carrier->_body->getWorldTransform() * (e.carrierFrom.inverse() * e.from);
}

void TriggerSweeps::End() {
    for (const Entry& e : _entries) {
        const btTransform to = EndPose(e);
        if ((to.getOrigin() - e.from.getOrigin()).length2() > e.threshold2) Sweep(e, to);
    }
}

void TriggerSweeps::Sweep(const Entry& e, const btTransform& to) {
    const btRigidBody& body = *e.collider->_body;
    const btCollisionShape* shape = body.getCollisionShape();
    if (!shape || !shape->isConvex() || !body.getBroadphaseHandle()) return;
    AllHits hits(*e.collider, body, _dispatch);
    _world.convexSweepTest(static_cast<const btConvexShape*>(shape), e.from, to, hits);
}

}  // namespace Engine
