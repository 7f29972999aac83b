#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/ObjectBase.h"
#include "Engine/Physics/Contact.h"

class btPersistentManifold;

namespace Engine {

class Collider;
class DynamicsWorld;

// Turns Bullet's manifolds into contact and trigger callbacks.
//
// After each sub-step the touching pairs are read from the manifolds: a solid pair touches when one
// of its points overlaps (distance below 0) or took an impulse from the solver (a fast body stopped
// by a sweep before the shapes met); a pair with a trigger touches while its shapes overlap, or
// when a sweep of a fast collider crossed it during the sub-step (TriggerSweeps). Pairs are
// compared with the previous sub-step's to find enters and exits, which are queued in the order
// they happened and delivered once the whole tick is over, so handlers may move, deactivate or
// destroy objects. A pair that begins and ends within one tick gets its enter and then its exit,
// both after that tick.
//
// Delivery: to every active, enabled component of the collider's object, and of its rigid body's
// object when that is another object; each side hears about the other. Objects that became
// inactive or were destroyed before their turn are skipped. Once an object has been destroyed (even
// though it stays until the end of the frame) no further event naming it goes out, to either side,
// and a collider that has left the world starts no new pair: an event that is already being
// delivered still reaches the other side, so both sides of one contact hear it whichever handler
// runs first. A collider that leaves the world (disabled, deactivated, destroyed, or switched
// between solid and trigger) ends its pairs: the exits go out after the next tick, to whichever
// side is still active, and are dropped when either object has been destroyed by then (or the
// pair's enter was never delivered).
class PhysicsDispatch {
public:
    explicit PhysicsDispatch(DynamicsWorld& world) : _world(world) {
        // Room for a busy scene's contacts up front, so a new peak of touching pairs in the middle
        // of play does not allocate in that frame.
        _touches.reserve(INITIAL_CAPACITY);
        _pairs.reserve(INITIAL_CAPACITY);
        _nextPairs.reserve(INITIAL_CAPACITY);
        _events.reserve(INITIAL_CAPACITY);
        _leaves.reserve(INITIAL_CAPACITY);
        _leavesDelivering.reserve(INITIAL_CAPACITY);
        _dropped.reserve(INITIAL_CAPACITY);
    }

    // After each sub-step: compares what touches now with the sub-step before and queues the changes.
    void Collect();
    // Before the next Collect: a trigger pair that a sweep found touching during the sub-step.
    void AddSweptTouch(Collider& a, Collider& b);
    // After the tick: sends what the tick's sub-steps queued.
    void Deliver();
    void Forget(Collider& collider);

    // Pairs touching after the last tick (diagnostics and tests).
    int TouchingPairCount() const { return static_cast<int>(_pairs.size() - _pairHoles); }

private:
    enum class Kind : std::uint8_t { ContactEnter, ContactExit, TriggerEnter, TriggerExit };
    struct Touch {
        std::uint64_t key;
        btPersistentManifold* manifold;  // null for a swept trigger touch
        Collider* a;
        Collider* b;
        bool trigger;
    };
    struct Pair {
        std::uint64_t key;
        Collider* a;
        Collider* b;
        bool trigger;
    };
    struct Event {
        std::uint64_t key;
        Kind kind;
        Collider* a;
        Collider* b;
        Contact contact;  // as `a` sees it (solid pairs only)
        // Nothing is freed while a tick's events go out (destruction waits for the end of the
        // frame), but a handler that misuses an immediate scene load must not leave us reading freed colliders.
        std::weak_ptr<char> aLife, bLife;
    };
    struct Leave {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger;
    };

    void AddEnter(const Touch* first, const Touch* last, Collider& a, Collider& b, bool trigger);
    // A pair that no longer touches: queues its exit and takes it off both colliders' lists.
    void EndPair(const Pair& pair);
    static void Unlist(Collider& c, std::uint64_t key);
    static Event MakeExit(const Pair& pair);
    static Vector3 VelocityOf(const Collider& c);
    void Fire(const Event& event);
    // Drops an enter that will not go out, with what would have ended it.
    void DropEnter(const Event& event);
    template <class Alive>
    void DeliverTo(Collider& self, Collider& other, Kind kind, const Contact* contact, const Alive& alive);
    static void Notify(SceneObject& target, Collider& other, Kind kind, const Contact* contact);

    DynamicsWorld& _world;
    static constexpr size_t INITIAL_CAPACITY = 512;
    std::vector<Touch> _touches;   // this tick, sorted by pair
    std::vector<Pair> _pairs;      // touching after the last tick, sorted, one per pair; forgotten ones are holes (null sides)
    std::size_t _pairHoles = 0;
    std::vector<Pair> _nextPairs;
    std::vector<Event> _events;
    std::vector<Leave> _leaves;
    std::vector<Leave> _leavesDelivering;
    std::vector<std::uint64_t> _dropped;  // pairs whose enter was dropped during this delivery
};

}  // namespace Engine
