#pragma once

// Internal to the physics module: finds trigger pairs that a fast collider crossed within one
// sub-step without overlapping at either end of it.

#include <vector>

#include <btBulletDynamicsCommon.h>

namespace Engine {

class Collider;
class PhysicsDispatch;

// The world's overlap test only sees the poses a sub-step starts from, so a collider that moves
// further than its own inner radius in a sub-step can jump over a thin body. For such colliders
// the sub-step's motion is swept with the collider's shape; every trigger pair the sweep touches
// counts as touching in that sub-step (so a crossing gives one enter and, a sub-step later, one
// exit). Only pairs with a trigger are swept: solid bodies have continuous collision for that.
class TriggerSweeps {
public:
    TriggerSweeps(btDiscreteDynamicsWorld& world, PhysicsDispatch& dispatch) : _world(world), _dispatch(dispatch) {}

    // Forgets the colliders of the last tick.
    void Clear() { _entries.clear(); }
    // A collider that may move this tick. `carrier` is the dynamic body's collider it is carried
    // by (it keeps its place relative to that body through the tick), or null when it moves on its
    // own (simulated, or kinematic from one pose to the next).
    void Add(Collider& collider, const Collider* carrier);
    // Before a sub-step: where each collider starts from.
    void Begin();
    // After it: sweeps the colliders that moved far enough and reports what they crossed.
    void End();

    bool Empty() const { return _entries.empty(); }

private:
    struct Entry {
        Collider* collider;
        const Collider* carrier;
        btTransform from;
        btTransform carrierFrom;
        float threshold2;  // squared travel from which the sweep is needed
    };

    btTransform EndPose(const Entry& e) const;
    void Sweep(const Entry& e, const btTransform& to);

    btDiscreteDynamicsWorld& _world;
    PhysicsDispatch& _dispatch;
    std::vector<Entry> _entries;
};

}  // namespace Engine
