/*
 * Wraps a Bullet world for the engine's colliders and rigid bodies. A joining collider gets a
 * Bullet body whose role follows from the nearest rigid body above it. Step runs one tick: poses
 * go from transforms to bodies, the sub-steps run with trigger sweeps and contact collection,
 * dynamic poses go back to the transforms, and events go out last. Version numbers and stored
 * indices on the components let unmoved objects cost little and removals take constant time. A
 * change of role, shape, layer or layer matrix takes the body out of Bullet and puts it back in.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/DynamicsWorld.h"
#include "Engine/Physics/PhysicsDispatch.h"
#include "Engine/Physics/RayCaster.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/TriggerSweeps.h"

namespace Engine {
namespace {

using namespace PhysicsMath;

// Pairs a collider has room for when it first joins the world.
constexpr std::size_t PAIR_KEYS_RESERVED = 8;
// Longest ray Bullet is asked to trace; longer (or infinite) distances are cut to it.
constexpr float MAX_RAY_DISTANCE = 10000.0f;

// Relies on ConfigureBody having stored the collider as the body's user pointer before the body
// joined. An object without one gives null, which callers must check for.
const Collider* ColliderOf(const btBroadphaseProxy* proxy) {
    return static_cast<const Collider*>(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
}

// Decides which pairs the broadphase keeps: the layer matrix (both ways), never two parts of one
// body, and never two bodies the simulation does not move unless one is a trigger (so kinematic
// enemies walking side by side cost nothing).
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
        if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
        const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        // Two static bodies are dropped before triggers are considered, so a static trigger never
        // reports a static collider.
        if (o0->isStaticObject() && o1->isStaticObject()) return false;
        const Collider* c0 = ColliderOf(p0);
        const Collider* c1 = ColliderOf(p1);
        if (c0 && c1 && c0->AttachedRigidbody() && c0->AttachedRigidbody() == c1->AttachedRigidbody()) return false;
        // Simulated means dynamic here: two kinematic bodies get past this only when one of them
        // is a trigger.
        const bool simulated = !o0->isStaticOrKinematicObject() || !o1->isStaticOrKinematicObject();
        const bool trigger = !o0->hasContactResponse() || !o1->hasContactResponse();
        return simulated || trigger;
    }
};

// The closest hit among colliders on the asked layers; triggers only when asked. A collider the ray
// starts inside is never hit.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, std::uint32_t layerMask, bool hitTriggers)
        : ClosestRayResultCallback(from, to), _layerMask(layerMask), _hitTriggers(hitTriggers) {}

    // Only the collider's own layer is tested against the ray's mask. The layer collision matrix
    // plays no part in ray queries.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if ((static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & _layerMask) == 0) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Raycast dereferences the collider of the hit, so an object without one must never become
        // the hit.
        if (!o->getUserPointer()) return false;
        return _hitTriggers || o->hasContactResponse();
    }

    std::uint32_t _layerMask;
    bool _hitTriggers;
};

// A pose part way (`t` from 0 to 1) from `a` to `b`.
btTransform Between(const btTransform& a, const btTransform& b, btScalar t) {
    btTransform out;
    out.setOrigin(a.getOrigin().lerp(b.getOrigin(), t));
    // Equal bases are copied as they are, which spares the conversion to quaternions and back and
    // the rounding it would add to a body that only slides.
    if (a.getBasis() == b.getBasis())
        out.setBasis(b.getBasis());
    else
        out.setRotation(a.getRotation().slerp(b.getRotation(), t));
    return out;
}

// The bit of a layer, for example 8 for layer 3. The shift is done unsigned so that layer 31 is
// well defined; the layer must already have passed ValidLayer.
int GroupOf(int layer) { return static_cast<int>(1u << static_cast<unsigned>(layer)); }

bool ValidLayer(int layer) { return layer >= 0 && layer < Layers::COUNT; }

}  // namespace

// Working lists of one tick. PreTick fills them when there is more than one sub-step and
// PreSubStep reads them, so the raw pointers need to hold only until the last sub-step. The object
// lives as long as the world, so the vectors keep their capacity from tick to tick.
struct PhysicsWorld::SubStepState {
    struct Move {
        Collider* collider;
        btTransform from, to;  // its pose at the last tick and the one its transform gives now
    };
    struct Carried {
        Collider* collider;
        const Collider* carrier;
        btTransform offset;  // its pose in the carrier's frame
    };
    // Force and torque a dynamic body had gathered when the tick began, kept so that each later
    // sub-step can apply them again.
    struct Held {
        btRigidBody* body;
        btVector3 force, torque;
    };

    void Clear() {
        moves.clear();
        carried.clear();
        dynamic.clear();
        forces.clear();
    }

    std::vector<Move> moves;
    std::vector<Carried> carried;
    std::vector<Collider*> dynamic;
    std::vector<Held> forces;
};

// The parts are built in order of dependence, since the Bullet world keeps raw pointers to the
// filter, configuration, dispatcher, broadphase and solver.
PhysicsWorld::PhysicsWorld() {
    _pairFilter = std::make_unique<PairFilter>();
    _configuration = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    auto world = std::make_unique<DynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(), _configuration.get());
    world->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // A swept (continuous) contact otherwise drops restitution and fast balls lose their speed.
    world->setApplySpeculativeContactRestitution(true);
    // Push overlapping bodies apart without adding velocity; otherwise a deep hit makes a ball faster.
    world->getSolverInfo().m_splitImpulse = 1;
    // Bullet compares the penetration with this threshold to choose the method; the largest value
    // makes every depth use split impulse.
    world->getSolverInfo().m_splitImpulsePenetrationThreshold = BT_LARGE_FLOAT;
    // Static colliders refresh their bounds only when they are moved.
    world->setForceUpdateAllAabbs(false);
    world->getPairCache()->setOverlapFilterCallback(_pairFilter.get());
    // The hook captures this object, so the PhysicsWorld must stay at one address while the Bullet
    // world exists.
    world->limitSpeeds = [this] { LimitSpeeds(); };
    _dispatch = std::make_unique<PhysicsDispatch>(*world);
    _sweeps = std::make_unique<TriggerSweeps>(*world, *_dispatch);
    _subSteps = std::make_unique<SubStepState>();
    // The dispatch and the sweeps already refer to the world. The move hands over ownership only,
    // so the object they refer to stays where it is.
    _world = std::move(world);
    // Every layer collides with every other until SetLayerCollision clears a bit.
    _matrix.fill(0xFFFFFFFFu);
}

PhysicsWorld::~PhysicsWorld() {
    // Normally every collider has left already (the runtime destroys objects before systems).
    for (Collider* c : _colliders) {
        if (c->_body && c->_body->getBroadphaseHandle()) _world->removeRigidBody(c->_body.get());
        // Components that outlive the world must look as if they had never joined. With the index
        // at -1 and the world null, a later Teleport, Refile or removal returns at once.
        c->_world = nullptr;
        c->_rigidbody = nullptr;
        c->_index = -1;
        c->_bodySlot = -1;
        c->_triggerLayer = -1;
        c->_pairKeys.clear();
    }
    for (Rigidbody* rb : _rigidbodies) {
        rb->_world = nullptr;
        rb->_main = nullptr;
        rb->_colliders.clear();
        rb->_index = -1;
        rb->_speedIndex = -1;
    }
}

// ---- settings ----

Vector3 PhysicsWorld::Gravity() const { return ToEngine(_world->getGravity()); }

void PhysicsWorld::SetGravity(const Vector3& gravity) { _world->setGravity(ToBullet(gravity)); }

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Error("[Physics] No layer {} or {} for the collision matrix", layerA, layerB);
        return;
    }
    const auto a = static_cast<size_t>(layerA), b = static_cast<size_t>(layerB);
    if (collide) {
        // Both rows are written so the matrix stays symmetric: for layers 2 and 5, bit 5 is set in
        // row 2 and bit 2 in row 5. LayersCollide depends on this, as it reads a single row.
        _matrix[a] |= 1u << b;
        _matrix[b] |= 1u << a;
    } else {
        _matrix[a] &= ~(1u << b);
        _matrix[b] &= ~(1u << a);
    }
    // Bullet stores group and mask with the broadphase entry when a body is added, so each
    // collider has to be taken out and added again to pick up the new matrix.
    for (Collider* c : _colliders) Refile(*c, false);
}

bool PhysicsWorld::SetLayerCollision(std::string_view layerA, std::string_view layerB, bool collide) {
    const int a = Layers::NameToLayer(layerA), b = Layers::NameToLayer(layerB);
    if (a < 0 || b < 0) {
        Log::Error("[Physics] Unknown layer in collision matrix: {} / {}", layerA, layerB);
        return false;
    }
    SetLayerCollision(a, b, collide);
    return true;
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return (_matrix[static_cast<size_t>(layerA)] >> layerB) & 1u;
}

std::uint32_t PhysicsWorld::CollisionMask(int layer) const {
    // An invalid layer gets an empty mask, so a collider on it meets nothing.
    return ValidLayer(layer) ? _matrix[static_cast<size_t>(layer)] : 0u;
}

// ---- queries ----

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                std::uint32_t layerMask, QueryTriggers triggers) const {
    // The direction may have any length; it is normalized below, and hit distances are in world
    // units.
    const float length = glm::length(direction);
    // The comparisons are written negated so that NaN fails them too. An infinite maxDistance
    // passes and is cut on the next line.
    if (!(length > 1e-12f) || !(maxDistance > 0.0f) || layerMask == 0) return std::nullopt;
    const float distance = std::min(maxDistance, MAX_RAY_DISTANCE);
    const Vector3 dir = direction / length;
    const btVector3 from = ToBullet(origin), to = ToBullet(origin + dir * distance);
    RayCallback callback(from, to, layerMask, triggers == QueryTriggers::Collide);
    CastRay(*_world, from, to, callback);
    if (!callback.hasHit()) return std::nullopt;
    RaycastHit hit;
    hit.point = ToEngine(callback.m_hitPointWorld);
    const Vector3 n = ToEngine(callback.m_hitNormalWorld);
    // A hit without a usable normal reports the direction back along the ray, so callers get a
    // unit vector in either case.
    hit.normal = glm::length2(n) > 0.0f ? glm::normalize(n) : -dir;
    // The fraction refers to the shortened ray, not to the caller's maxDistance: a hit at 0.25 of
    // an infinite request lies at 2500.
    hit.distance = callback.m_closestHitFraction * distance;
    hit.collider = static_cast<Collider*>(callback.m_collisionObject->getUserPointer());
    hit.object = &hit.collider->Object();
    return hit;
}

// ---- ticks ----

int PhysicsWorld::SubStepCount(float step) {
    // The small subtraction keeps rounding from costing an extra sub-step: a ratio of 2.0005 gives
    // 2, while 2.01 gives 3. Past MAX_SUB_STEPS the count stops growing and the sub-steps get
    // longer instead.
    const float n = std::ceil(step / MAX_SUB_STEP - 1e-3f);
    return static_cast<int>(std::clamp(n, 1.0f, static_cast<float>(MAX_SUB_STEPS)));
}

// Zero, negative, NaN and infinite steps are ignored whole: no tick is counted and nothing is
// delivered.
void PhysicsWorld::Step(float step) {
    if (!(step > 0.0f) || !std::isfinite(step)) return;
    const int n = SubStepCount(step);
    const float h = step / static_cast<float>(n);
    PreTick(n);
    for (int k = 1; k <= n; ++k) {
        // PreTick has already placed the bodies for the first sub-step, so this starts with the
        // second.
        if (k > 1) PreSubStep(k, n);
        _sweeps->Begin();
        // With 0 as the maximum of sub-steps Bullet advances by exactly h in one go and keeps no
        // leftover time of its own.
        _world->stepSimulation(h, 0, h);
        // The sweeps finish before Collect, because touches found by a sweep have to be added
        // before the pairs are compared.
        _sweeps->End();
        _dispatch->Collect();
    }
    _subStepTotal += n;
    PostTick();
    ++_ticks;
    // Handlers may remove or move objects, so events go out only after the loops over the
    // colliders are over and the transforms hold the poses of this tick.
    _dispatch->Deliver();
}

// Answers true once for each new layer version and remembers it. A caller that gets true must
// therefore check all colliders in that same pass, or a change is missed.
bool PhysicsWorld::LayersMayHaveChanged() {
    // A collider takes its object's layer when it joins; only a layer change since the last walk
    // can leave one behind.
    const unsigned version = SceneObject::LayerVersion();
    if (_layersChecked && version == _layerVersion) return false;
    _layersChecked = true;
    _layerVersion = version;
    return true;
}

// Brings bodies in line with their transforms outside a tick. Bounds are refreshed at once here,
// while PreTick leaves those of moving bodies to the Bullet step that follows.
void PhysicsWorld::SyncTransforms() {
    const bool checkLayers = LayersMayHaveChanged();
    for (size_t i = 0; i < _colliders.size(); ++i) {
        Collider& c = *_colliders[i];
        // Refile also records the transform version, so a collider refiled here is normally not
        // followed a second time on the next line.
        if (checkLayers && c.Object().Layer() != c._syncedLayer) Refile(c, false);
        if (c.Object().GetTransform().Version() != c._syncedVersion) Follow(c, true);
    }
}

void PhysicsWorld::PreTick(int subSteps) {
    _sweeps->Clear();
    SubStepState& sub = *_subSteps;
    sub.Clear();
    const bool checkLayers = LayersMayHaveChanged();
    for (size_t i = 0; i < _colliders.size(); ++i) {
        Collider& c = *_colliders[i];
        if (checkLayers && c.Object().Layer() != c._syncedLayer) Refile(c, false);
        Rigidbody* rb = c._rigidbody;
        // A requested pose is applied once, through the main collider, and before the version
        // check below, so that Follow carries it to the body within this tick.
        if (rb && rb->_main == &c && (rb->_pendingPosition || rb->_pendingRotation)) {
            Transform& t = c.Object().GetTransform();
            if (rb->_pendingRotation) t.SetRotation(*rb->_pendingRotation);
            if (rb->_pendingPosition) t.SetPosition(*rb->_pendingPosition);
            rb->_pendingPosition.reset();
            rb->_pendingRotation.reset();
        }
        // Unmoved bodies cost one comparison.
        if (c.Object().GetTransform().Version() != c._syncedVersion) Follow(c, false);
        // Cleared only after Follow has read it: a kinematic collider that has just joined must
        // jump to its pose instead of sweeping there.
        c._joinedSinceTick = false;
        if (c._role == Collider::Role::Static) continue;
        btRigidBody& body = *c._body;
        // Without triggers in the world only moving triggers are swept; the common tick skips the look.
        const bool sweep = (c._isTrigger || _triggerLayers != 0) && NeedsSweep(c);
        if (c._role == Collider::Role::Dynamic) {
            c._velocityBeforeStep = ToEngine(body.getLinearVelocity());
            if (sweep) _sweeps->Add(c, nullptr);
            if (subSteps == 1) continue;
            sub.dynamic.push_back(&c);
            if (!body.getTotalForce().isZero() || !body.getTotalTorque().isZero())
                sub.forces.push_back({&body, body.getTotalForce(), body.getTotalTorque()});
            continue;
        }
        // With a single sub-step a kinematic body already stands at its final pose, so only a
        // sweep could still need it.
        if (!sweep && subSteps == 1) continue;
        const Collider* carrier = CarrierOf(c);
        if (sweep) _sweeps->Add(c, carrier);
        if (subSteps == 1) continue;
        if (carrier)
            sub.carried.push_back({&c, carrier, btTransform::getIdentity()});
        else if (!(body.getInterpolationWorldTransform() == body.getWorldTransform()))
            sub.moves.push_back({&c, body.getInterpolationWorldTransform(), body.getWorldTransform()});
    }
    // The rest only divides motion among several sub-steps.
    if (subSteps == 1) return;
    // A kinematic body takes its tick's motion in equal parts, one per sub-step.
    const btScalar first = btScalar(1) / btScalar(subSteps);
    // Places the first sub-step, as PreSubStep runs only from the second. With 4 sub-steps the
    // body goes to 1/4 of the way here, then to 2/4, 3/4 and the end.
    for (const SubStepState::Move& m : sub.moves) m.collider->_body->setWorldTransform(Between(m.from, m.to, first));
    // A carried collider moves with its body through the sub-steps; its first one takes a
    // sub-step's share of its last move, so the speed it pushes with is not multiplied.
    for (SubStepState::Carried& c : sub.carried) {
        btRigidBody& body = *c.collider->_body;
        // Taken after the loop above, when carrier and carried collider have both followed their
        // transforms, so the offset belongs to one and the same moment.
        c.offset = c.carrier->_body->getWorldTransform().inverse() * body.getWorldTransform();
        // With 4 sub-steps the start moves 3/4 of the way to the present pose, which leaves a
        // quarter of the last move to be seen as motion.
        body.setInterpolationWorldTransform(Between(body.getInterpolationWorldTransform(), body.getWorldTransform(), 1 - first));
    }
}

void PhysicsWorld::PreSubStep(int k, int n) {
    const SubStepState& sub = *_subSteps;
    const btScalar t = btScalar(k) / btScalar(n);
    // The last sub-step takes the target itself, so no rounding from the interpolation remains in
    // the final pose.
    for (const SubStepState::Move& m : sub.moves) m.collider->_body->setWorldTransform(k == n ? m.to : Between(m.from, m.to, t));
    // The solver moved the carrier in the sub-step before, so the carried pose is worked out anew
    // from where the carrier is now.
    for (const SubStepState::Carried& c : sub.carried)
        c.collider->_body->setWorldTransform(c.carrier->_body->getWorldTransform() * c.offset);
    // Read again for each sub-step, so that the value is the velocity just before the contacts of
    // that sub-step and not of the whole tick.
    for (Collider* c : sub.dynamic) c->_velocityBeforeStep = ToEngine(c->_body->getLinearVelocity());
    // Bullet clears forces after each step; a force added for the tick lasts all of it.
    for (const SubStepState::Held& f : sub.forces) {
        f.body->applyCentralForce(f.force);
        f.body->applyTorque(f.torque);
    }
}

// A trigger is swept if its layer meets any layer at all. A solid collider is swept only if it
// meets a layer that holds a trigger now, as counted by CountTrigger.
bool PhysicsWorld::NeedsSweep(const Collider& c) const {
    const std::uint32_t meets = CollisionMask(c._syncedLayer);
    return c._isTrigger ? meets != 0 : (meets & _triggerLayers) != 0;
}

// Gives the main collider that moves this one during the sub-steps, or null. Only a dynamic body
// carries: under a kinematic one the colliders get their motion from their transforms.
const Collider* PhysicsWorld::CarrierOf(const Collider& c) {
    const Rigidbody* rb = c._rigidbody;
    if (c._role != Collider::Role::Kinematic || !rb || !rb->_main || rb->_main == &c) return nullptr;
    return rb->_main->_role == Collider::Role::Dynamic ? rb->_main : nullptr;
}

void PhysicsWorld::PostTick() {
    for (Collider* cp : _colliders) {
        Collider& c = *cp;
        // Static and kinematic bodies take their pose from the transform, so writing back would
        // only reverse the flow.
        if (c._role != Collider::Role::Dynamic) continue;
        Transform& t = c.Object().GetTransform();
        const btTransform& pose = c._body->getWorldTransform();
        const Quaternion rotation = ToEngine(pose.getRotation());
        Vector3 position = ToEngine(pose.getOrigin());
        // Undoes the offset BodyPose added: with a center of (0, 1, 0), scale 2 and no rotation,
        // the body sits 2 above the object, and 2 is taken off again.
        if (c._center != Vector3(0.0f)) position -= rotation * (c._center * t.LossyScale());
        t.SetPositionAndRotation(position, rotation);
        // Marks the world's own write as known; otherwise the next PreTick would take it for a
        // move made by game code and reset the body's pose.
        c._syncedVersion = t.Version();
    }
}

void PhysicsWorld::Follow(Collider& c, bool updateBounds) {
    const Transform& t = c.Object().GetTransform();
    const Vector3 scale = t.LossyScale();
    // The shape was built from absolute scale, so a change from 2 to -2 alone needs no new shape.
    if (glm::abs(scale) != c._shapeScale) {
        Refile(c, false);  // takes the new shape and pose
        return;
    }
    Vector3 position;
    Quaternion rotation;
    BodyPose(c, scale, position, rotation);
    btRigidBody& body = *c._body;
    btTransform& pose = body.getWorldTransform();
    // Walking bodies mostly keep their rotation; rebuilding the basis is the costly part.
    if (c._role == Collider::Role::Dynamic || rotation != c._syncedRotation) {
        // PostTick does not update the synced rotation, so for a dynamic body the comparison could
        // be with an old value. That is why it takes this branch every time.
        pose.setRotation(ToBullet(rotation));
        c._syncedRotation = rotation;
    }
    pose.setOrigin(ToBullet(position));
    // A kinematic body keeps its previous pose as the start of this tick's sweep; everything else jumps.
    if (c._role != Collider::Role::Kinematic || c._joinedSinceTick) body.setInterpolationWorldTransform(pose);
    if (updateBounds || c._role == Collider::Role::Static) _world->updateSingleAabb(&body);
    c._syncedVersion = t.Version();
}

// Moves the body without a path between the poses: start and current pose are set alike, so the
// jump does not count as motion. The velocity is left alone. Does nothing for a collider outside
// the world.
void PhysicsWorld::Teleport(Collider& c) {
    if (c._index < 0) return;
    btRigidBody& body = *c._body;
    const btTransform pose = BulletPose(c);
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    _world->updateSingleAabb(&body);
    c._syncedVersion = c.Object().GetTransform().Version();
}

// ---- colliders and bodies ----

void PhysicsWorld::BodyPose(const Collider& c, const Vector3& scale, Vector3& position, Quaternion& rotation) {
    const Transform& t = c.Object().GetTransform();
    // A root's world pose is its local pose: no need to build its matrix.
    if (!t.Parent()) {
        rotation = t.LocalRotation();
        position = t.LocalPosition();
    } else {
        rotation = t.Rotation();
        position = t.Position();
    }
    // The center is in the object's own space, so it is scaled first and then turned: (1, 0, 0)
    // with scale 2 and a quarter turn about z becomes (0, 2, 0).
    if (c._center != Vector3(0.0f)) position += rotation * (c._center * scale);
}

// Also records the rotation as synced, so the next Follow can tell whether the basis has to be
// rebuilt.
btTransform PhysicsWorld::BulletPose(Collider& c) {
    Vector3 position;
    Quaternion rotation;
    BodyPose(c, c.Object().GetTransform().LossyScale(), position, rotation);
    c._syncedRotation = rotation;
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// Searches from the collider's own object upwards and returns the nearest body registered with
// this world. Bodies that have not joined are passed over, which is how RemoveRigidbody gets its
// colliders to find another.
Rigidbody* PhysicsWorld::FindRigidbody(const Collider& c) const {
    for (const Transform* t = &c.Object().GetTransform(); t; t = t->Parent())
        for (const auto& component : t->Object().Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->_world == this) return rb;
    return nullptr;
}

void PhysicsWorld::AddCollider(Collider& c) {
    if (c._index >= 0) return;
    // The id is given once and survives leaving and rejoining; 0 stands for none yet.
    if (c._id == 0) c._id = _nextColliderId++;
    // Room for the pairs of a busy collider, so its first contacts in play do not allocate.
    if (c._pairKeys.capacity() == 0) c._pairKeys.reserve(PAIR_KEYS_RESERVED);
    c._world = this;
    c._index = static_cast<int>(_colliders.size());
    _colliders.push_back(&c);
    c._joinedSinceTick = true;
    InsertBody(c);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    if (c._index < 0) return;
    // The dispatch is told first, while the collider still has its body, index and links.
    _dispatch->Forget(c);
    ExtractBody(c);
    Rigidbody* rb = c._rigidbody;
    const auto index = static_cast<size_t>(c._index);
    // The last collider fills the gap, so the order of the list changes. If the leaving collider
    // is itself the last, its index is written once more and then set to -1 below.
    _colliders[index] = _colliders.back();
    _colliders[index]->_index = c._index;
    _colliders.pop_back();
    c._index = -1;
    c._world = nullptr;
    AttachTo(c, nullptr);
    if (rb && rb->_main == &c) {
        // The index is already -1, so the search for a successor skips this collider. ExtractBody
        // stored the velocity on the rigid body, and the successor starts with it.
        rb->_main = nullptr;
        PromoteMainCollider(*rb);
    }
}

void PhysicsWorld::AddRigidbody(Rigidbody& rb) {
    if (rb._world) return;
    rb._world = this;
    rb._index = static_cast<int>(_rigidbodies.size());
    _rigidbodies.push_back(&rb);
    // Must follow the setting of the world pointer, which TrackSpeedLimit tests.
    TrackSpeedLimit(rb);
    // Colliders under the new body now move with it.
    _scratch.clear();
    rb.Object().CollectInChildren<Collider>(_scratch, false);
    // Only colliders whose nearest body has changed are refiled; those under a nested body of
    // their own stay as they are.
    for (Collider* c : _scratch)
        if (c->_index >= 0 && c->_rigidbody != FindRigidbody(*c)) Refile(*c, false);
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& rb) {
    if (!rb._world) return;
    // Must run while _main is still set, since ExtractBody saves the velocity only for the main
    // collider.
    if (rb._main) ExtractBody(*rb._main);  // keeps the velocity on the component
    rb._world = nullptr;
    rb._main = nullptr;
    RemoveAt(_rigidbodies, rb._index, &Rigidbody::_index);
    TrackSpeedLimit(rb);
    // Its colliders in the order of the world's list, as a walk of that list would meet them.
    _scratch.assign(rb._colliders.begin(), rb._colliders.end());
    std::sort(_scratch.begin(), _scratch.end(), [](const Collider* a, const Collider* b) { return a->_index < b->_index; });
    for (Collider* c : _scratch) {
        // Colliders of an object being switched off leave on their own in a moment.
        if (c->IsActiveAndEnabled())
            Refile(*c, false);
        else
            AttachTo(*c, nullptr);
    }
}

// Keeps both sides of the link in step: the collider's body pointer and slot, and the body's list.
// The slot is -1 whenever the collider has no body.
void PhysicsWorld::AttachTo(Collider& c, Rigidbody* rb) {
    if (c._rigidbody == rb) return;
    if (c._rigidbody) RemoveAt(c._rigidbody->_colliders, c._bodySlot, &Collider::_bodySlot);
    c._rigidbody = rb;
    if (!rb) return;
    c._bodySlot = static_cast<int>(rb->_colliders.size());
    rb->_colliders.push_back(&c);
}

// Removes in constant time without keeping order: taking A from [A, B, C] leaves [C, B], and C's
// stored slot becomes 0. The index is a reference to the leaving entry's own slot, so it is copied
// first and set to -1 last, which also covers removing the final entry.
template <class T>
void PhysicsWorld::RemoveAt(std::vector<T*>& list, int& index, int T::*slot) {
    // The last entry takes the place of the one that leaves.
    const auto i = static_cast<size_t>(index);
    list[i] = list.back();
    list[i]->*slot = index;
    list.pop_back();
    index = -1;
}

// Makes membership in the list match the present state, so it may be called again without effect.
// A maximum of 0 or less means no limit.
void PhysicsWorld::TrackSpeedLimit(Rigidbody& rb) {
    const bool limited = rb._world == this && rb._maxSpeed > 0.0f;
    if (limited == (rb._speedIndex >= 0)) return;
    if (limited) {
        rb._speedIndex = static_cast<int>(_speedLimited.size());
        _speedLimited.push_back(&rb);
    } else {
        RemoveAt(_speedLimited, rb._speedIndex, &Rigidbody::_speedIndex);
    }
}

void PhysicsWorld::LimitSpeeds() {
    for (Rigidbody* rb : _speedLimited) {
        Collider* c = rb->_main;
        if (!c || c->_role != Collider::Role::Dynamic) continue;
        btRigidBody& body = *c->_body;
        const btVector3 v = body.getLinearVelocity();
        const btScalar max = rb->_maxSpeed;
        const btScalar speed2 = v.length2();
        // Keeps the direction and shortens the length: (6, 8, 0) with a maximum of 5 is scaled by
        // 0.5 to (3, 4, 0). Comparing squares avoids the root for bodies within the limit.
        if (speed2 > max * max) body.setLinearVelocity(v * (max / std::sqrt(speed2)));
    }
}

// Looks only at the body's own object, since InsertBody accepts no other collider as main. The
// caller clears _main first; if nothing qualifies, it stays null.
void PhysicsWorld::PromoteMainCollider(Rigidbody& rb) {
    for (const auto& component : rb.Object().Components()) {
        auto* c = dynamic_cast<Collider*>(component.get());
        if (c && c->_index >= 0 && c->_rigidbody == &rb && c->IsActiveAndEnabled()) {
            Refile(*c, false);
            return;
        }
    }
}

// With forgetContacts the collider's pairs are ended. Without it the dispatch is not told, and a
// pair that still touches after the next sub-step simply continues.
void PhysicsWorld::Refile(Collider& c, bool forgetContacts) {
    if (c._index < 0) return;
    if (forgetContacts) _dispatch->Forget(c);
    ExtractBody(c);
    InsertBody(c);
}

void PhysicsWorld::ExtractBody(Collider& c) {
    // The broadphase handle tells whether the body is in the world, so a second call does no harm.
    if (!c._body || !c._body->getBroadphaseHandle()) return;
    Rigidbody* rb = c._rigidbody;
    // Velocity lives on the Bullet body while it is simulated. It is saved here because
    // ConfigureBody zeroes it and restores it from the component.
    if (c._role == Collider::Role::Dynamic && rb && rb->_main == &c) {
        rb->_velocity = ToEngine(c._body->getLinearVelocity());
        rb->_angularVelocity = ToEngine(c._body->getAngularVelocity());
    }
    _world->removeRigidBody(c._body.get());
    CountTrigger(c, false);
}

void PhysicsWorld::CountTrigger(Collider& c, bool in) {
    // Remembers the layer this collider was counted on, or -1. The count is taken back from that
    // same layer even if the object's layer or trigger flag has changed since.
    int& layer = c._triggerLayer;
    if (in == (layer >= 0)) return;
    if (in) {
        if (!c._isTrigger || !ValidLayer(c._syncedLayer)) return;
        layer = c._syncedLayer;
        ++_triggersOnLayer[static_cast<size_t>(layer)];
    } else {
        --_triggersOnLayer[static_cast<size_t>(layer)];
    }
    const std::uint32_t bit = 1u << static_cast<unsigned>(layer);
    // The bit stays until the last trigger leaves: with two on a layer, removing one leaves a
    // count of 1 and the bit set.
    if (_triggersOnLayer[static_cast<size_t>(layer)] > 0)
        _triggerLayers |= bit;
    else
        _triggerLayers &= ~bit;
    // Reset last, because layer refers to the stored field and is still needed above.
    if (!in) layer = -1;
}

void PhysicsWorld::RebuildShape(Collider& c, const Vector3& scale) {
    auto shape = c.CreateShape(scale);
    // The body is pointed at the new shape before the assignment below frees the old one, so it
    // never refers to a deleted shape.
    if (c._body) c._body->setCollisionShape(shape.get());
    c._shape = std::move(shape);
    c._shapeScale = scale;
    c._shapeDirty = false;
}

void PhysicsWorld::InsertBody(Collider& c) {
    Rigidbody* rb = FindRigidbody(c);
    AttachTo(c, rb);
    // The first collider on the body's own object to arrive becomes the main one, whose Bullet
    // body stands for the rigid body. Those on child objects never do.
    if (rb && !rb->_main && &rb->Object() == &c.Object()) rb->_main = &c;
    if (!rb)
        c._role = Collider::Role::Static;
    else if (rb->_main != &c)
        c._role = Collider::Role::Kinematic;  // carried along by its body
    else
        c._role = rb->_type == BodyType::Dynamic     ? Collider::Role::Dynamic
                  : rb->_type == BodyType::Kinematic ? Collider::Role::Kinematic
                                                     : Collider::Role::Static;

    const Vector3 scale = glm::abs(c.Object().GetTransform().LossyScale());
    if (c._shapeDirty || !c._shape || scale != c._shapeScale) RebuildShape(c, scale);
    if (!c._body) {
        // Mass 0 is only a starting value, as ConfigureBody sets up the role. The Bullet body is
        // made once and used again at each later insertion.
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, c._shape.get());
        c._body = std::make_unique<btRigidBody>(info);
    }
    ConfigureBody(c);

    const int layer = c.Object().Layer();
    const int group = ValidLayer(layer) ? GroupOf(layer) : 0;
    const int mask = static_cast<int>(CollisionMask(layer));
    _world->addRigidBody(c._body.get(), group, mask);
    // With forced updates off Bullet refreshes the bounds of active objects only, so a sleeping
    // static body costs nothing there.
    if (c._role == Collider::Role::Static) c._body->forceActivationState(ISLAND_SLEEPING);
    c._syncedVersion = c.Object().GetTransform().Version();
    // Must be set before CountTrigger, which counts the trigger on this layer.
    c._syncedLayer = layer;
    CountTrigger(c, true);
}

// Runs while the body is outside the world, because Bullet sorts bodies by their flags when they
// are added. Everything depending on role is reset first, as the body may have had another role
// before.
void PhysicsWorld::ConfigureBody(Collider& c) {
    btRigidBody& body = *c._body;
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                             btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Bullet still finds the overlaps of such a body, but the solver does not push on it.
    if (c._isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setUserPointer(&c);
    body.setFriction(c._material.friction);
    body.setRestitution(c._material.restitution);
    // A threshold of 0 switches continuous detection off, so no setting from an earlier role
    // remains.
    body.setCcdMotionThreshold(0.0f);
    body.setCcdSweptSphereRadius(0.0f);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.clearForces();
    const btTransform pose = BulletPose(c);
    body.setWorldTransform(pose);
    // Start and current pose are alike, so a body just added has no motion to sweep.
    body.setInterpolationWorldTransform(pose);
    body.setInterpolationLinearVelocity(btVector3(0, 0, 0));
    body.setInterpolationAngularVelocity(btVector3(0, 0, 0));

    switch (c._role) {
        case Collider::Role::Static:
            body.setMassProps(0.0f, btVector3(0, 0, 0));
            body.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
            // The forced form is needed because Bullet ignores an ordinary state change on a body
            // that had DISABLE_DEACTIVATION from an earlier role.
            body.forceActivationState(ACTIVE_TAG);
            break;
        case Collider::Role::Kinematic:
            // Must be set before the body joins the world, and it must never sleep.
            body.setMassProps(0.0f, btVector3(0, 0, 0));
            body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.forceActivationState(DISABLE_DEACTIVATION);
            break;
        case Collider::Role::Dynamic: {
            Rigidbody& rb = *c._rigidbody;
            body.setCollisionFlags(flags);
            body.forceActivationState(DISABLE_DEACTIVATION);
            rb.ApplySettings();
            // The factors are applied to local copies, and the result goes to the Bullet body
            // only.
            Vector3 linear = rb._velocity, angular = rb._angularVelocity;
            rb.ApplyVelocityFactors(linear, angular);
            body.setLinearVelocity(ToBullet(linear));
            body.setAngularVelocity(ToBullet(angular));
            break;
        }
    }
    // The world-space inertia depends on mass settings and rotation, so it is computed after both
    // are in place.
    body.updateInertiaTensor();
}

}  // namespace Engine
