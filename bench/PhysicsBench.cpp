// Cost per frame of the engine's physics layer against a bare Bullet world with the same bodies.
//
// The scene: a walled field, 200 kinematic enemies walking ten lanes toward the player (each
// casting one ray ahead per frame, as the enemy model does), 30 balls bouncing at 12 u/s. Frames
// are 1/60 s with 0.02 s ticks. The engine side is one Runtime::Step with components; the bare
// side moves the same bodies, casts the same rays and steps Bullet directly.

#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Contact.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Game/Frontend/Physics/GamePhysics.h"

namespace {

using namespace Engine;
using Game::GamePhysics;

constexpr float FRAME = 1.0f / 60.0f;
constexpr float TICK = 0.02f;
constexpr int LANES = 10;
constexpr int ENEMIES_PER_LANE = 20;
constexpr int BALLS = 30;
constexpr float LANE_WIDTH = 1.5f;
constexpr float HALF_X = LANES * LANE_WIDTH / 2.0f;
constexpr float Z_NEAR = 0.0f, Z_FAR = 40.0f;
// Gaps between enemies in a lane alternate, so half of them see the one ahead within their 1.0 ray
// (a queue) and half see free space.
constexpr float SHORT_GAP = 1.3f, LONG_GAP = 2.0f * (Z_FAR - Z_NEAR) / ENEMIES_PER_LANE - SHORT_GAP;
// Enemies stand on the floor (pivot at y = 0) with a body 1 high, so the ray at y = 0.5 starts inside.
const Engine::Vector3 ENEMY_SIZE{0.8f, 1.0f, 0.8f};
constexpr float ENEMY_CENTER_Y = 0.5f;
constexpr float BALL_Y = 0.3f;
constexpr float ENEMY_SPEED = 0.25f;
constexpr float BALL_RADIUS = 0.15f;
constexpr float BALL_SPEED = 12.0f;
constexpr float WALL = 0.2f;
constexpr int WARM_UP_FRAMES = 120;

struct Placement {
    Vector3 position;
    Vector3 velocity;
};

float LaneX(int lane) { return -HALF_X + LANE_WIDTH * (static_cast<float>(lane) + 0.5f); }

float EnemyZ(int i) {
    return Z_NEAR + 0.5f + static_cast<float>(i / 2) * (SHORT_GAP + LONG_GAP) + static_cast<float>(i % 2) * SHORT_GAP;
}

// Enemies walk toward lower z; one that reaches the near end comes back at the far end, taken out
// of the world and put back there as a pool does (a kinematic body moved while in the world would
// sweep the whole lane in one tick and fling every ball in the way).
float WalkedZ(float z, float dt) { return z - ENEMY_SPEED * dt; }
bool Arrived(float z) { return z < Z_NEAR; }
float Respawned(float z) { return z + (Z_FAR - Z_NEAR); }

std::vector<Placement> BallStarts() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f), z(Z_NEAR + 1, Z_FAR - 1);
    std::vector<Placement> out;
    for (int i = 0; i < BALLS; ++i) {
        const float a = angle(rng);
        // Between lanes, so no ball starts inside an enemy.
        const float bx = -HALF_X + LANE_WIDTH * static_cast<float>(i % LANES);
        out.push_back({{bx + 0.05f, BALL_Y, z(rng)}, BALL_SPEED * Vector3(std::cos(a), 0.0f, std::sin(a))});
    }
    return out;
}

struct WallBox {
    Vector3 position, size;
};
// The field runs a little beyond the lanes at both ends, so no ball is squeezed between an enemy
// and a wall.
std::vector<WallBox> Walls() {
    const float nearZ = Z_NEAR - 1.5f, farZ = Z_FAR + 1.5f;
    const float depth = farZ - nearZ, midZ = (farZ + nearZ) / 2;
    return {{{-HALF_X - WALL / 2, 0, midZ}, {WALL, 2, depth + 2 * WALL}},
            {{HALF_X + WALL / 2, 0, midZ}, {WALL, 2, depth + 2 * WALL}},
            {{0, 0, nearZ - WALL / 2}, {2 * HALF_X + 2 * WALL, 2, WALL}},
            {{0, 0, farZ + WALL / 2}, {2 * HALF_X + 2 * WALL, 2, WALL}}};
}

// ---- the engine layer ----

// An enemy as the game drives it: its model keeps the position, casts the ray ahead from there and
// copies the position to the transform every frame.
class Walker : public Component {
public:
    Walker(const IPhysicsQueries& queries, std::uint32_t enemyMask, std::int64_t& blocked, const Vector3& position)
        : _queries(queries), _mask(enemyMask), _blocked(blocked), _position(position) {}

protected:
    void EveryFrame() override {
        if (_queries.Raycast(_position + Vector3(0, 0.5f, 0), Vector3(0, 0, -1), 1.0f, _mask, QueryTriggers::Ignore))
            ++_blocked;
        _position.z = WalkedZ(_position.z, Time::DeltaTime());
        if (!Arrived(_position.z)) {
            GetTransform().SetPosition(_position);
            return;
        }
        _position.z = Respawned(_position.z);
        Object().SetActive(false);
        GetTransform().SetPosition(_position);
        Object().SetActive(true);
    }

private:
    const IPhysicsQueries& _queries;
    std::uint32_t _mask;
    std::int64_t& _blocked;
    Vector3 _position;
};

// Balls gain speed from every enemy walking into them (a massive moving wall adds twice its speed
// per hit), and faster balls hit more often, so speeds would grow without bound. In the game a
// ball soon goes back to the gun and is fired again at its base speed; here a ball that has
// doubled its speed is fired again the same way, in both scenes, to keep the load steady.
constexpr float REFIRE_SPEED = 2.0f * BALL_SPEED;

// Counts the contacts a ball hears (to show the scene really bounces) and re-fires fast balls.
class BallProbe : public Component {
public:
    explicit BallProbe(std::int64_t& contacts) : _contacts(contacts) {}

protected:
    void OnCreate() override { _body = Object().GetComponent<Rigidbody>(); }
    void EveryFixedStep() override {
        const Vector3 v = _body->Velocity();
        if (glm::length2(v) > REFIRE_SPEED * REFIRE_SPEED) _body->SetVelocity(glm::normalize(v) * BALL_SPEED);
    }
    void OnContactEnter(const Contact&) override { ++_contacts; }

private:
    std::int64_t& _contacts;
    Rigidbody* _body = nullptr;
};

class EngineScene {
public:
    EngineScene() {
        Log::SetConsoleEnabled(false);
        Time::SetFixedDeltaTime(TICK);
        _world = &GamePhysics::Install(_rt);
        _world->SetGravity(Vector3(0.0f));
        for (const WallBox& w : Walls()) {
            SceneObject& o = _rt.CreateObject("wall");
            o.GetTransform().SetPosition(w.position);
            o.AddComponent<BoxCollider>(w.size).SetMaterial(PhysicsMaterial::Bouncy());
        }
        const std::uint32_t enemyMask = Layers::Mask({"Enemy"});
        for (int lane = 0; lane < LANES; ++lane)
            for (int i = 0; i < ENEMIES_PER_LANE; ++i) {
                SceneObject& o = _rt.CreateObject("enemy");
                o.SetLayer(GamePhysics::ENEMY);
                const Vector3 start(LaneX(lane), 0.0f, EnemyZ(i));
                o.GetTransform().SetPosition(start);
                o.AddComponent<Rigidbody>(BodyType::Kinematic);
                auto& body = o.AddComponent<BoxCollider>(ENEMY_SIZE);
                body.SetCenter({0, ENEMY_CENTER_Y, 0});
                body.SetMaterial(PhysicsMaterial::Bouncy());
                o.AddComponent<Walker>(*_world, enemyMask, blocked, start);
            }
        for (const Placement& b : BallStarts()) {
            SceneObject& o = _rt.CreateObject("ball");
            o.SetLayer(GamePhysics::BALL);
            o.GetTransform().SetPosition(b.position);
            auto& rb = o.AddComponent<Rigidbody>();
            rb.SetUseGravity(false);
            rb.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
            rb.SetCollisionDetection(CollisionDetection::Continuous);
            o.AddComponent<SphereCollider>(BALL_RADIUS).SetMaterial(PhysicsMaterial::Bouncy());
            o.AddComponent<BallProbe>(contacts);
            rb.SetVelocity(b.velocity);
        }
        for (int i = 0; i < WARM_UP_FRAMES; ++i) Frame();
    }
    ~EngineScene() { Log::SetConsoleEnabled(true); }

    void Frame() { _rt.Step(FRAME); }
    std::int64_t Ticks() const { return _world->TickCount(); }
    std::int64_t SubSteps() const { return _world->SubStepTotal(); }
    std::int64_t contacts = 0;
    std::int64_t blocked = 0;

private:
    Runtime _rt;
    PhysicsWorld* _world = nullptr;
};

// ---- bare Bullet ----

class BareScene {
public:
    BareScene() {
        _world = std::make_unique<btDiscreteDynamicsWorld>(&_dispatcher, &_broadphase, &_solver, &_configuration);
        _world->setGravity(btVector3(0, 0, 0));
        _world->setApplySpeculativeContactRestitution(true);
        _world->getSolverInfo().m_splitImpulsePenetrationThreshold = BT_LARGE_FLOAT;
        _world->setForceUpdateAllAabbs(false);
        // Walls and enemies never meet (the engine's pair rules skip static-kinematic pairs too).
        for (const WallBox& w : Walls()) AddBody(Box(w.size), w.position, 0.0f, 0, WALL_GROUP, ~ENEMY_GROUP);
        for (int lane = 0; lane < LANES; ++lane)
            for (int i = 0; i < ENEMIES_PER_LANE; ++i) {
                btRigidBody& e = AddBody(Box(ENEMY_SIZE),
                                         {LaneX(lane), ENEMY_CENTER_Y, EnemyZ(i)}, 0.0f,
                                         btCollisionObject::CF_KINEMATIC_OBJECT, ENEMY_GROUP, ~0);
                _enemies.push_back(&e);
            }
        _shapes.push_back(std::make_unique<btSphereShape>(BALL_RADIUS));
        btCollisionShape* sphere = _shapes.back().get();
        for (const Placement& b : BallStarts()) {
            btRigidBody& ball = AddBody(sphere, b.position, 1.0f, 0, BALL_GROUP, ~BALL_GROUP);
            ball.setLinearFactor(btVector3(1, 0, 1));
            ball.setAngularFactor(btVector3(0, 0, 0));
            ball.setCcdMotionThreshold(BALL_RADIUS);
            ball.setCcdSweptSphereRadius(BALL_RADIUS * 2.0f / 3.0f);
            ball.setLinearVelocity(btVector3(b.velocity.x, 0, b.velocity.z));
            _balls.push_back(&ball);
        }
        for (int i = 0; i < WARM_UP_FRAMES; ++i) Frame();
    }
    ~BareScene() {
        for (auto& b : _bodies) _world->removeRigidBody(b.get());
    }

    void Frame() {
        for (btRigidBody* e : _enemies) {
            btTransform t = e->getWorldTransform();
            btVector3 p = t.getOrigin();
            btVector3 from = p + btVector3(0, 0.5f - ENEMY_CENTER_Y, 0), to = from + btVector3(0, 0, -1.0f);
            btCollisionWorld::ClosestRayResultCallback ray(from, to);
            ray.m_collisionFilterGroup = ENEMY_GROUP;
            ray.m_collisionFilterMask = ENEMY_GROUP;
            _world->rayTest(from, to, ray);
            if (ray.hasHit()) ++blocked;
            p.setZ(WalkedZ(p.z(), FRAME));
            if (!Arrived(p.z())) {
                t.setOrigin(p);
                e->setWorldTransform(t);
                continue;
            }
            _world->removeRigidBody(e);
            p.setZ(Respawned(p.z()));
            t.setOrigin(p);
            e->setWorldTransform(t);
            e->setInterpolationWorldTransform(t);
            _world->addRigidBody(e, ENEMY_GROUP, ~0);
        }
        _accumulator += FRAME;
        while (_accumulator + 1e-9 >= TICK) {
            for (btRigidBody* b : _balls) {
                const btVector3 v = b->getLinearVelocity();
                if (v.length2() > REFIRE_SPEED * REFIRE_SPEED) b->setLinearVelocity(v.normalized() * BALL_SPEED);
            }
            _world->stepSimulation(TICK, 0, TICK);
            _accumulator -= TICK;
        }
    }
    std::int64_t blocked = 0;

private:
    // The same meetings as the engine scene: balls pass through each other.
    static constexpr int WALL_GROUP = 1, ENEMY_GROUP = 2, BALL_GROUP = 4;

    btCollisionShape* Box(const Vector3& size) {
        _shapes.push_back(std::make_unique<btBoxShape>(btVector3(size.x / 2, size.y / 2, size.z / 2)));
        return _shapes.back().get();
    }
    btRigidBody& AddBody(btCollisionShape* shape, const Vector3& p, float mass, int flags, int group, int mask) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_restitution = 1.0f;
        info.m_friction = 0.0f;
        info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
        _bodies.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody& b = *_bodies.back();
        if (flags & btCollisionObject::CF_KINEMATIC_OBJECT)
            b.setCollisionFlags((b.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) | flags);
        if (mass > 0 || (flags & btCollisionObject::CF_KINEMATIC_OBJECT)) b.setActivationState(DISABLE_DEACTIVATION);
        _world->addRigidBody(&b, group, mask);
        return b;
    }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    std::vector<btRigidBody*> _enemies;
    std::vector<btRigidBody*> _balls;
    double _accumulator = 0.0;
};

void BM_PhysicsFrame_EngineLayer(benchmark::State& state) {
    EngineScene scene;
    for (auto _ : state) scene.Frame();
    const double frames = static_cast<double>(state.iterations() + WARM_UP_FRAMES);
    state.counters["ticks/frame"] = static_cast<double>(scene.Ticks()) / frames;
    state.counters["substeps/frame"] = static_cast<double>(scene.SubSteps()) / frames;
    state.counters["ball_contacts/frame"] = static_cast<double>(scene.contacts) / frames;
    state.counters["blocked_rays/frame"] = static_cast<double>(scene.blocked) / frames;
}
BENCHMARK(BM_PhysicsFrame_EngineLayer)->Unit(benchmark::kMicrosecond);

void BM_PhysicsFrame_BareBullet(benchmark::State& state) {
    BareScene scene;
    for (auto _ : state) scene.Frame();
    state.counters["blocked_rays/frame"] =
        static_cast<double>(scene.blocked) / static_cast<double>(state.iterations() + WARM_UP_FRAMES);
}
BENCHMARK(BM_PhysicsFrame_BareBullet)->Unit(benchmark::kMicrosecond);

// Both scenes in alternating blocks of frames, so drifts of the machine hit both alike while each
// block still runs with its own data in the caches (frame-by-frame alternation penalises whichever
// scene is larger).
void BM_PhysicsFrame_Overhead(benchmark::State& state) {
    constexpr int BLOCK = 30;
    EngineScene engine;
    BareScene bare;
    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{}, bareTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < BLOCK; ++i) engine.Frame();
        const auto t1 = Clock::now();
        for (int i = 0; i < BLOCK; ++i) bare.Frame();
        const auto t2 = Clock::now();
        engineTime += t1 - t0;
        bareTime += t2 - t1;
    }
    const double frames = static_cast<double>(state.iterations()) * BLOCK;
    const double engineUs = std::chrono::duration<double, std::micro>(engineTime).count() / frames;
    const double bareUs = std::chrono::duration<double, std::micro>(bareTime).count() / frames;
    state.counters["engine_us/frame"] = engineUs;
    state.counters["bare_us/frame"] = bareUs;
    state.counters["engine/bare"] = engineUs / bareUs;
}
BENCHMARK(BM_PhysicsFrame_Overhead)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
