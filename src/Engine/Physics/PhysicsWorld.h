#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/RuntimeSystem.h"
#include "Engine/Physics/IPhysicsQueries.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
class btTransform;
struct btOverlapFilterCallback;

namespace Engine {

template <class... I>
struct Interfaces;

class Collider;
class PhysicsDispatch;
class Rigidbody;
class TriggerSweeps;

// The 3D physics world, a runtime system over Bullet. Add one per runtime:
//   auto& physics = runtime.AddSystem<Engine::PhysicsWorld>();
// Each fixed step of the runtime is one tick of exactly that length (none at a time scale or fixed
// step of 0). The fixed step is game time, so it grows with the time scale; a tick therefore runs
// in equal sub-steps of at most MAX_SUB_STEP (n = ceil(step / MAX_SUB_STEP)), and the simulation
// is the same at every time scale. A tick: bodies pick up transform changes (kinematic bodies
// follow, moved static colliders and teleported dynamic bodies jump), then each sub-step moves
// kinematic bodies their share of the way, carried colliders along with their body, steps Bullet,
// caps speed-limited bodies (Rigidbody::SetMaxSpeed), sweeps fast colliders for the trigger pairs
// they crossed (TriggerSweeps) and collects the contact changes. After the last sub-step dynamic
// bodies write their pose back to their transforms, then the contact and trigger callbacks of the
// whole tick are delivered, in the order they happened, to the components of the objects involved
// (both sides; see PhysicsDispatch). With one sub-step (time scale 1) this is one Bullet step.
//
// Which pairs meet: their layers (Engine::Layers) must meet in the symmetric collision matrix (all
// pairs on by default; the game sets its own), they must not belong to the same body, and a
// solid pair needs a dynamic body on one side; a pair with a trigger needs one side that moves
// (dynamic or kinematic). So two kinematic enemies never touch, a kinematic enemy does enter a
// static trigger, and two static colliders never meet even when one is moved by its transform.
//
// Bounces: the solver settings keep an elastic bounce elastic (restitution 1 and friction 0 on both
// sides, see PhysicsMaterial), with the angle of a mirror: measured to hold speed within 0.1 % for
// a minute from 1 to 60 u/s with 0.2-thick walls when balls use continuous collision. A hit whose
// speed along the normal is below 0.2 u/s does not bounce (Bullet's restitution threshold). A
// ball wedged between two surfaces, one of them moving, gains speed on every hit there: give such
// bodies a speed limit. Below time scale 1 the single sub-step is shorter than MAX_SUB_STEP, which
// changes paths slightly, not speeds.
//
// A kinematic body sweeps from its last pose to its new one, pushing what is in the way; to make
// one jump (say, when reusing it from a pool) switch its object off and on around the move.
// Queries see the bodies as of the last tick (plus colliders added or changed since).
class PhysicsWorld : public RuntimeSystem, public IPhysicsQueries {
public:
    using Interfaces = Engine::Interfaces<IPhysicsQueries>;

    // The longest sub-step, in seconds of game time: the bounce behaviour was tuned at this length.
    static constexpr float MAX_SUB_STEP = 0.02f;
    // Ticks longer than this many sub-steps (1.28 s) get longer sub-steps instead.
    static constexpr int MAX_SUB_STEPS = 64;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 Gravity() const;
    void SetGravity(const Vector3& gravity);

    // Collision matrix. Changing it re-files every body, so do it while setting up.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    // False (and nothing changes) when a name is not a defined layer.
    bool SetLayerCollision(std::string_view layerA, std::string_view layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;
    // The layers that `layer` meets, as a bit mask.
    std::uint32_t CollisionMask(int layer) const;

    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      std::uint32_t layerMask = ALL_LAYERS,
                                      QueryTriggers triggers = QueryTriggers::Collide) const override;

    // Brings every body to its transform now; ticks do this themselves.
    void SyncTransforms();
    // One tick of `step` seconds, in equal sub-steps of at most MAX_SUB_STEP; nothing when the step
    // is not above zero (or not finite).
    void Step(float step);
    // Sub-steps of a tick of `step` seconds: step / MAX_SUB_STEP rounded up (a step a hair longer
    // than a whole number of sub-steps, as float time scales give, does not add one).
    static int SubStepCount(float step);
    void FixedStep(Runtime&, float fixedDeltaTime) override { Step(fixedDeltaTime); }

    int ColliderCount() const { return static_cast<int>(_colliders.size()); }
    std::int64_t TickCount() const { return _ticks; }
    std::int64_t SubStepTotal() const { return _subStepTotal; }
    btDiscreteDynamicsWorld& BulletWorld() { return *_world; }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class PhysicsDispatch;

    // Collider and body life in the world.
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddRigidbody(Rigidbody& rb);
    void RemoveRigidbody(Rigidbody& rb);
    // Takes the collider's body out of Bullet and puts it back with its current role, shape and filter.
    // `forgetContacts` ends its current contacts (they are re-detected as new ones).
    void Refile(Collider& c, bool forgetContacts);
    void ConfigureBody(Collider& c);
    void InsertBody(Collider& c);
    void ExtractBody(Collider& c);
    void CountTrigger(Collider& c, bool in);
    // Whether the collider's motion must be swept for trigger pairs (TriggerSweeps).
    bool NeedsSweep(const Collider& c) const;
    // The dynamic body's collider that carries `c` along, or null.
    static const Collider* CarrierOf(const Collider& c);
    void RebuildShape(Collider& c, const Vector3& scale);
    Rigidbody* FindRigidbody(const Collider& c) const;
    void PromoteMainCollider(Rigidbody& rb);
    // Keeps the list of bodies with a speed limit in step with the body's setting.
    void TrackSpeedLimit(Rigidbody& rb);
    // Moves the collider to the list of colliders of `rb` (or of none).
    static void AttachTo(Collider& c, Rigidbody* rb);
    // Takes the entry at `index` out of an unordered list whose entries know their place by `slot`.
    template <class T>
    static void RemoveAt(std::vector<T*>& list, int& index, int T::*slot);
    // Scales every limited body's velocity back to its limit (inside each sub-step).
    void LimitSpeeds();
    void Teleport(Collider& c);
    // Where the collider's body sits: its object's world pose, moved by the scaled centre.
    static void BodyPose(const Collider& c, const Vector3& lossyScale, Vector3& position, Quaternion& rotation);
    // The same as a Bullet transform; remembers the rotation it gave the body.
    static btTransform BulletPose(Collider& c);
    // Moves a body to its transform after the transform changed.
    void Follow(Collider& c, bool updateBounds);

    // Whether any object changed its layer since the last call (the first call: true).
    bool LayersMayHaveChanged();
    void PreTick(int subSteps);
    // Before sub-step `k` (from 2) of `n`: moved kinematic bodies advance, carried colliders keep
    // up with their body, forces of the tick are applied again.
    void PreSubStep(int k, int n);
    void PostTick();

    // Declared in the order Bullet needs them built (and torn down in reverse).
    std::unique_ptr<btOverlapFilterCallback> _pairFilter;
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<PhysicsDispatch> _dispatch;
    std::unique_ptr<TriggerSweeps> _sweeps;

    std::array<std::uint32_t, Layers::COUNT> _matrix;
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _rigidbodies;
    std::vector<Rigidbody*> _speedLimited;
    std::vector<Collider*> _scratch;
    // Colliders on each layer that are triggers in the world, and the layers that have any.
    std::array<int, Layers::COUNT> _triggersOnLayer{};
    std::uint32_t _triggerLayers = 0;

    // What a tick of several sub-steps keeps between them (defined with the tick).
    struct SubStepState;
    std::unique_ptr<SubStepState> _subSteps;
    std::uint32_t _nextColliderId = 1;
    unsigned _layerVersion = 0;
    bool _layersChecked = false;
    std::int64_t _ticks = 0;
    std::int64_t _subStepTotal = 0;
};

}  // namespace Engine
