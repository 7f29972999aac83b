// Cost of putting a pooled object back and taking it out again, against the size of the scene.
//
// The pooled object is what the combat scene recycles all the time: a kinematic body with a box
// collider and a component that starts a routine when it is enabled. One recycle switches the
// object off and on again, as a pool does. The world holds 50, 500 or 5000 other bodies of the same
// kind, each with its own routine running, spread out so none touches another. The bare side takes
// the same Bullet body out of a world of as many bodies and puts it back. Both sides run a frame
// (untimed) after every batch of recycles, so routines and Bullet settle the way they do in play.

#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

constexpr float FRAME = 1.0f / 60.0f;
constexpr int BATCH = 128;  // recycles between two frames
constexpr float SPACING = 2.0f;
constexpr int ROW = 100;
const Vector3 BOX{1.0f};
const Vector3 POOLED_AT{0.0f, 20.0f, 0.0f};

Vector3 GridPosition(int i) {
    return {SPACING * static_cast<float>(i % ROW), 0.0f, SPACING * static_cast<float>(i / ROW)};
}

// A component that keeps a routine going while it is enabled, as enemies and balls do.
class Patroller : public Component {
protected:
    void OnEnable() override { StartRoutine(Patrol()); }

private:
    Routine Patrol() {
        for (;;) {
            co_await WaitSeconds{0.5f};
            ++_laps;
        }
    }
    int _laps = 0;
};

class EngineRecycle {
public:
    explicit EngineRecycle(int bodies) {
        Log::SetConsoleEnabled(false);
        Time::SetFixedDeltaTime(0.02f);
        _rt.AddSystem<PhysicsWorld>().SetGravity(Vector3(0.0f));
        for (int i = 0; i < bodies; ++i) Build("body", GridPosition(i));
        _pooled = &Build("pooled", POOLED_AT);
        _rt.Step(FRAME);
    }
    ~EngineRecycle() { Log::SetConsoleEnabled(true); }

    void Recycle() {
        _pooled->SetActive(false);
        _pooled->SetActive(true);
    }
    void Frame() { _rt.Step(FRAME); }
    int Routines() const { return _rt.RoutineCount(); }

private:
    SceneObject& Build(const char* name, const Vector3& position) {
        SceneObject& o = _rt.CreateObject(name);
        o.GetTransform().SetPosition(position);
        o.AddComponent<Rigidbody>(BodyType::Kinematic);
        o.AddComponent<BoxCollider>(BOX);
        o.AddComponent<Patroller>();
        return o;
    }

    Runtime _rt;
    SceneObject* _pooled = nullptr;
};

class BareRecycle {
public:
    explicit BareRecycle(int bodies) {
        _world = std::make_unique<btDiscreteDynamicsWorld>(&_dispatcher, &_broadphase, &_solver, &_configuration);
        _world->setGravity(btVector3(0, 0, 0));
        _world->setForceUpdateAllAabbs(false);
        for (int i = 0; i < bodies; ++i) Add(GridPosition(i));
        _pooled = &Add(POOLED_AT);
        _world->stepSimulation(FRAME, 0, FRAME);
    }
    ~BareRecycle() {
        for (auto& b : _bodies) _world->removeRigidBody(b.get());
    }

    void Recycle() {
        _world->removeRigidBody(_pooled);
        _world->addRigidBody(_pooled);
    }
    void Frame() { _world->stepSimulation(FRAME, 0, FRAME); }

private:
    btRigidBody& Add(const Vector3& p) {
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &_box);
        info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
        _bodies.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody& b = *_bodies.back();
        b.setCollisionFlags((b.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                            btCollisionObject::CF_KINEMATIC_OBJECT);
        b.setActivationState(DISABLE_DEACTIVATION);
        _world->addRigidBody(&b);
        return b;
    }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    btBoxShape _box{btVector3(BOX.x / 2, BOX.y / 2, BOX.z / 2)};
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    btRigidBody* _pooled = nullptr;
};

// Times the batches of recycles only; the frames between them are not counted.
template <class Scene>
void RunRecycles(benchmark::State& state, Scene& scene) {
    Clock::duration spent{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < BATCH; ++i) scene.Recycle();
        const auto t1 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        spent += t1 - t0;
        scene.Frame();
    }
    const double recycles = static_cast<double>(state.iterations()) * BATCH;
    state.counters["us/recycle"] = std::chrono::duration<double, std::micro>(spent).count() / recycles;
}

void BM_Recycle_EngineLayer(benchmark::State& state) {
    EngineRecycle scene(static_cast<int>(state.range(0)));
    RunRecycles(state, scene);
    state.counters["routines"] = scene.Routines();
}
BENCHMARK(BM_Recycle_EngineLayer)->Arg(50)->Arg(500)->Arg(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Recycle_BareBullet(benchmark::State& state) {
    BareRecycle scene(static_cast<int>(state.range(0)));
    RunRecycles(state, scene);
}
BENCHMARK(BM_Recycle_BareBullet)->Arg(50)->Arg(500)->Arg(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
