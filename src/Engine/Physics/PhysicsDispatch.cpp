/*
 * Turns Bullet's manifolds and swept trigger touches into enter and exit callbacks. Swept touches
 * must be added before Collect, which sorts all touches by pair key, merges them with the pairs
 * already touching and queues events. Deliver fires that queue later, so handlers never run inside
 * the merge. Forget ends a collider's pairs at once and parks their exits for Deliver, which sends
 * them ahead of the queued events. The pair list and the key list on each collider describe the
 * same pairs and must change together.
 */
#include "Engine/Physics/PhysicsDispatch.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/DynamicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

namespace Engine {
namespace {

using PhysicsMath::ToEngine;

Collider* ColliderOf(const btCollisionObject* body) { return static_cast<Collider*>(body->getUserPointer()); }

bool IsTrigger(const btCollisionObject* body) {
    return (body->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// An impulse counts only on a point the solver took this tick: points beyond the manifold's
// processing threshold keep the impulse of an earlier tick.
bool Pushed(const btPersistentManifold& m, const btManifoldPoint& p) {
    return p.getAppliedImpulse() > 0.0f && p.getDistance() <= m.getContactProcessingThreshold();
}

// Overlap counts for every pair. A solid pair also counts when the solver pushed it across a gap,
// such as a distance of 0.01 with an impulse; a trigger gets no response, so only overlap can
// tell.
bool Touching(const btPersistentManifold& m, bool trigger) {
    for (int i = 0; i < m.getNumContacts(); ++i) {
        const btManifoldPoint& p = m.getContactPoint(i);
        if (p.getDistance() < 0.0f) return true;
        if (!trigger && Pushed(m, p)) return true;
    }
    return false;
}

// Gives the same contact as the other side sees it. Positions and separations hold for both sides,
// but normals and velocity change sign: a normal of (0, 1, 0) becomes (0, -1, 0).
void FlipInto(const Contact& from, Contact& to) {
    to = from;
    std::swap(to.collider, to.thisCollider);
    to.object = &to.collider->Object();
    Rigidbody* rb = to.collider->AttachedRigidbody();
    to.rigidbody = rb;
    to.rigidbodyObject = rb ? &rb->Object() : nullptr;
    to.relativeVelocity = -from.relativeVelocity;
    for (int i = 0; i < to.pointCount; ++i) to.points[static_cast<size_t>(i)].normal = -from.points[static_cast<size_t>(i)].normal;
}

// Puts the smaller id in the high half, so both orders give one key: ids 7 and 3 become (3 << 32)
// | 7 either way.
std::uint64_t MakePairKey(std::uint32_t a, std::uint32_t b) {
    return a < b ? (std::uint64_t(a) << 32) | b : (std::uint64_t(b) << 32) | a;
}

}  // namespace

Vector3 PhysicsDispatch::VelocityOf(const Collider& c) {
    const btRigidBody* body = c._body.get();
    if (!body || body->isStaticObject()) return Vector3(0.0f);
    // Kinematic bodies' velocity is their motion over this tick; dynamic ones recorded theirs before it.
    if (body->isKinematicObject()) return ToEngine(body->getLinearVelocity());
    return c._velocityBeforeStep;
}

// The same pair may also have a manifold; both touches then share a key and Collect folds them
// into one. The null manifold is fine because a trigger event carries no contact points.
void PhysicsDispatch::AddSweptTouch(Collider& a, Collider& b) {
    if (&a == &b) return;
    _touches.push_back({MakePairKey(a._id, b._id), nullptr, &a, &b, true});
}

void PhysicsDispatch::Collect() {
    btCollisionDispatcher* dispatcher = static_cast<btCollisionDispatcher*>(_world.getDispatcher());
    const int count = dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        Collider* a = ColliderOf(m->getBody0());
        Collider* b = ColliderOf(m->getBody1());
        if (!a || !b || a == b) continue;
        const bool trigger = IsTrigger(m->getBody0()) || IsTrigger(m->getBody1());
        if (!Touching(*m, trigger)) continue;
        _touches.push_back({MakePairKey(a->_id, b->_id), m, a, b, trigger});
    }
    std::sort(_touches.begin(), _touches.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });

    // Merge this sub-step's touches with the last one's pairs: new keys enter, missing keys exit.
    _nextPairs.clear();
    // Both lists are sorted by key, so one pass is enough. With old pairs 10 and 20 and touches 20
    // and 30, pair 10 exits, 20 is kept and 30 enters.
    size_t j = 0;
    for (size_t i = 0; i < _touches.size();) {
        size_t end = i + 1;
        while (end < _touches.size() && _touches[end].key == _touches[i].key) ++end;
        const std::uint64_t key = _touches[i].key;
        while (j < _pairs.size() && _pairs[j].key < key) EndPair(_pairs[j++]);
        Collider* a = _touches[i].a;
        Collider* b = _touches[i].b;
        // Bullet may list the two bodies in either order; putting the smaller id first keeps a
        // pair's sides the same from one sub-step to the next.
        if (a->_id > b->_id) std::swap(a, b);
        const bool trigger = _touches[i].trigger;
        // A forgotten pair (a hole) that touches again begins again.
        bool kept = false;
        if (j < _pairs.size() && _pairs[j].key == key) kept = _pairs[j++].a != nullptr;
        if (!kept) {
            // The range covers all touches with this key, so a pair with several manifolds still
            // gets one enter event with their points gathered together.
            AddEnter(&_touches[i], &_touches[end - 1] + 1, *a, *b, trigger);
            a->_pairKeys.push_back(key);
            b->_pairKeys.push_back(key);
        }
        _nextPairs.push_back({key, a, b, trigger});
        i = end;
    }
    while (j < _pairs.size()) EndPair(_pairs[j++]);
    // Holes left by Forget vanish here, since only pairs that touch now were copied to the new
    // list.
    _pairs.swap(_nextPairs);
    _pairHoles = 0;
    _touches.clear();
}

// Fills the contact from the side of a, the smaller id; Fire derives the view of b from it. The
// life tokens let Fire notice a collider that was destroyed while the event waited.
void PhysicsDispatch::AddEnter(const Touch* first, const Touch* last, Collider& a, Collider& b, bool trigger) {
    Event& e = _events.emplace_back();
    e.key = MakePairKey(a._id, b._id);
    e.kind = trigger ? Kind::TriggerEnter : Kind::ContactEnter;
    e.a = &a;
    e.b = &b;
    e.aLife = a.LifeToken();
    e.bLife = b.LifeToken();
    if (trigger) return;
    Contact& c = e.contact;
    c = Contact{};
    c.thisCollider = &a;
    c.collider = &b;
    c.object = &b.Object();
    c.rigidbody = b.AttachedRigidbody();
    c.rigidbodyObject = c.rigidbody ? &c.rigidbody->Object() : nullptr;
    c.relativeVelocity = VelocityOf(a) - VelocityOf(b);
    for (const Touch* t = first; t != last; ++t) {
        if (!t->manifold) continue;
        const btPersistentManifold& m = *t->manifold;
        const bool aIsBody0 = m.getBody0() == a._body.get();
        const bool predictive = _world.IsPredictive(&m);
        // The limit holds across all manifolds of the pair, so points beyond the fourth are left
        // out.
        for (int i = 0; i < m.getNumContacts() && c.pointCount < Contact::MAX_POINTS; ++i) {
            const btManifoldPoint& p = m.getContactPoint(i);
            // Uses the same test as Touching for solid pairs, so near misses that Bullet keeps in
            // the manifold are not reported as points.
            if (p.getDistance() >= 0.0f && !Pushed(m, p)) continue;
            ContactPoint& out = c.points[static_cast<size_t>(c.pointCount++)];
            // Bullet's normal points from body 1 toward body 0.
            const Vector3 normalOnB = ToEngine(p.m_normalWorldOnB);
            out.normal = aIsBody0 ? normalOnB : -normalOnB;
            if (predictive) {
                // A sweep's point B is the swept sphere's centre where it meets the other body.
                const float radius = static_cast<const btRigidBody*>(m.getBody0())->getCcdSweptSphereRadius();
                // Stepping back by the radius reaches the surface: a centre at y 0.5 with normal
                // (0, 1, 0) and radius 0.5 gives y 0.
                out.point = ToEngine(p.m_positionWorldOnB) - normalOnB * radius;
            } else {
                out.point = 0.5f * (ToEngine(p.m_positionWorldOnA) + ToEngine(p.m_positionWorldOnB));
            }
            out.separation = p.getDistance();
        }
    }
}

void PhysicsDispatch::EndPair(const Pair& pair) {
    if (!pair.a) return;  // forgotten already
    _events.push_back(MakeExit(pair));
    Unlist(*pair.a, pair.key);
    Unlist(*pair.b, pair.key);
}

void PhysicsDispatch::Unlist(Collider& c, std::uint64_t key) {
    auto& keys = c._pairKeys;
    const auto it = std::find(keys.begin(), keys.end(), key);
    if (it == keys.end()) return;
    *it = keys.back();
    keys.pop_back();
}

// Pointers are read from the colliders now, so both must still exist. Points and relative velocity
// stay at zero for an exit.
PhysicsDispatch::Event PhysicsDispatch::MakeExit(const Pair& pair) {
    Event e{};
    e.key = pair.key;
    e.kind = pair.trigger ? Kind::TriggerExit : Kind::ContactExit;
    e.a = pair.a;
    e.b = pair.b;
    e.aLife = pair.a->LifeToken();
    e.bLife = pair.b->LifeToken();
    if (!pair.trigger) {
        e.contact = Contact{};
        e.contact.thisCollider = pair.a;
        e.contact.collider = pair.b;
        e.contact.object = &pair.b->Object();
        e.contact.rigidbody = pair.b->AttachedRigidbody();
        e.contact.rigidbodyObject = e.contact.rigidbody ? &e.contact.rigidbody->Object() : nullptr;
    }
    return e;
}

void PhysicsDispatch::Forget(Collider& collider) {
    // Its own pairs are found through its list of keys, in the order of the pair list, and leave
    // holes there (dropped at the next Collect), so this costs what the collider touches.
    auto& keys = collider._pairKeys;
    if (keys.empty()) return;
    std::sort(keys.begin(), keys.end());
    for (const std::uint64_t key : keys) {
        const auto it = std::lower_bound(_pairs.begin(), _pairs.end(), key,
                                         [](const Pair& p, std::uint64_t k) { return p.key < k; });
        if (it == _pairs.end() || it->key != key || !it->a) continue;
        Pair& p = *it;
        // The exit is parked as Refs because either collider may be gone by the time Deliver runs.
        _leaves.push_back({Ref<Collider>(p.a), Ref<Collider>(p.b), p.trigger});
        // Only the other side's list is edited here; removing from the list being looped over
        // would break the loop, so it is cleared at the end.
        Unlist(p.a == &collider ? *p.b : *p.a, key);
        // The key stays in place to keep the list sorted for later searches and for the merge.
        // Null sides mark the hole, so EndPair sends no second exit.
        p.a = p.b = nullptr;
        ++_pairHoles;
    }
    keys.clear();
}

void PhysicsDispatch::Deliver() {
    // Handlers may end more pairs meanwhile; those wait for the next tick.
    _leavesDelivering.swap(_leaves);
    for (const Leave& leave : _leavesDelivering) {
        Collider* a = leave.a.Get();
        Collider* b = leave.b.Get();
        if (a && b) Fire(MakeExit({MakePairKey(a->_id, b->_id), a, b, leave.trigger}));
    }
    _leavesDelivering.clear();
    // Handlers never add to _events, so indices stay valid.
    for (size_t i = 0; i < _events.size(); ++i) Fire(_events[i]);
    _events.clear();
    _dropped.clear();
}

void PhysicsDispatch::Fire(const Event& e) {
    // Checked again after each round of handlers, since any of them may destroy a collider that
    // the event still points to.
    const auto alive = [&] { return !e.aLife.expired() && !e.bLife.expired(); };
    const bool solid = e.kind == Kind::ContactEnter || e.kind == Kind::ContactExit;
    const bool enter = e.kind == Kind::ContactEnter || e.kind == Kind::TriggerEnter;
    if (!alive()) return;
    // A destroyed object sends nothing more; a collider that has left the world starts nothing new.
    const bool destroyed = e.a->Object().IsDestroyed() || e.b->Object().IsDestroyed();
    if (enter && (destroyed || !e.a->InWorld() || !e.b->InWorld())) {
        DropEnter(e);
        return;
    }
    // An exit whose enter was dropped in this delivery is dropped too, so no listener hears an end
    // without a beginning.
    if (!enter && (destroyed || std::find(_dropped.begin(), _dropped.end(), e.key) != _dropped.end())) return;
    DeliverTo(*e.a, *e.b, e.kind, solid ? &e.contact : nullptr, alive);
    if (!alive()) return;
    if (solid) {
        Contact flipped;
        FlipInto(e.contact, flipped);
        DeliverTo(*e.b, *e.a, e.kind, &flipped, alive);
    } else {
        DeliverTo(*e.b, *e.a, e.kind, nullptr, alive);
    }
}

void PhysicsDispatch::DropEnter(const Event& e) {
    _dropped.push_back(e.key);
    // The side that left the world queued the end of this pair; nobody heard it begin.
    const auto same = [&](const Leave& l) {
        const Collider* a = l.a.Get();
        const Collider* b = l.b.Get();
        return (a == e.a && b == e.b) || (a == e.b && b == e.a);
    };
    // Sides are compared both ways round, and a matching exit is removed before the next Deliver
    // could send it.
    _leaves.erase(std::remove_if(_leaves.begin(), _leaves.end(), same), _leaves.end());
}

// Tells the collider's own object first, then its rigid body's object if that is a different one.
// When both are the same object it is told once, not twice.
template <class Alive>
void PhysicsDispatch::DeliverTo(Collider& self, Collider& other, Kind kind, const Contact* contact, const Alive& alive) {
    SceneObject& own = self.Object();
    Rigidbody* rb = self.AttachedRigidbody();
    SceneObject* body = rb && &rb->Object() != &own ? &rb->Object() : nullptr;
    Notify(own, other, kind, contact);
    if (body && alive()) Notify(*body, other, kind, contact);
}

void PhysicsDispatch::Notify(SceneObject& target, Collider& other, Kind kind, const Contact* contact) {
    const auto& components = target.Components();
    // A handler may add components or switch the object off; re-check both on every turn.
    for (size_t i = 0; i < components.size(); ++i) {
        if (target.IsDestroyed() || !target.ActiveInHierarchy()) return;
        Component& c = *components[i];
        // Skips components that are not yet created, already destroyed or disabled, including
        // those that an earlier handler in this loop has just changed.
        if (!c._created || c._destroyed || !c.IsActiveAndEnabled()) continue;
        switch (kind) {
            case Kind::ContactEnter: c.OnContactEnter(*contact); break;
            case Kind::ContactExit: c.OnContactExit(*contact); break;
            case Kind::TriggerEnter: c.OnTriggerEnter(other); break;
            case Kind::TriggerExit: c.OnTriggerExit(other); break;
        }
    }
}

}  // namespace Engine
