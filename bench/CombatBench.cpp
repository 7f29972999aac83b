// The combat scene ("Gameplay") as the game runs it headless: the engine systems on the headless
// back end, the designer data, a fresh in-memory save, fixed 1/60 s frames and a fixed seed.
//
// BM_CombatLevel plays biome 1 level 1 with the autoplay until the run ends (as --autoplay does)
// and reports how much faster than real time it runs and the mean and worst cost of a frame.
//
// BM_CombatTenfoldLoad runs ten times the designed load: a layout loaded from a temp data folder
// (nine lanes, a longer field with the kill wall halfway down so the balls have room to fly,
// bigger pools, an enemy in every lane of every row, endless mode, enemies that only die at the
// kill wall) holds about 300 enemies on the field, the gun carries 60 balls (about 50 in flight)
// and the turrets keep about 100 projectiles in flight. A player's hand takes the level-ups. It times the whole scene's headless frame (game logic, physics and HUD
// logic) and, next to it, bare Bullet stepping the same bodies: every collider of the scene copied
// into a bare world, kinematic bodies moved at the speed they had in the scene, one ray per enemy.

#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "App/EngineSetup.h"
#include "Engine/Application/Backend.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/Input.h"
#include "Engine/DependencyInjection/SceneContext.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Storage/MemoryKeyValueStore.h"
#include "Engine/Storage/Prefs.h"
#include "Game/Backend/Data/GameData.h"
#include "Game/Backend/Gameplay/Configs/Balls/IBallDatabase.h"
#include "Game/Backend/Gameplay/Player/BallsData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/Tutorial/TutorialSequence.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/DependencyInjection/GameComposition.h"
#include "Game/Frontend/Autoplay/Autoplay.h"
#include "Game/Frontend/Autoplay/AutoplayPanels.h"
#include "Game/Frontend/Autoplay/AutoplayPerkChooser.h"
#include "Game/Frontend/Autoplay/AutoplayTapper.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/Projectile.h"
#include "Game/Frontend/Gameplay/Enemies/Enemy.h"
#include "Game/Frontend/Gameplay/Gun/Bullet.h"
#include "Game/Frontend/Scenes/SceneNames.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float FRAME = 1.0f / 60.0f;
constexpr float TICK = 0.02f;

const std::filesystem::path& ShippedData() {
    static const std::filesystem::path dir = std::filesystem::path(LB_ASSETS_DIR) / "data";
    return dir;
}

// The combat scene headless, on a fresh in-memory save.
class CombatScene {
public:
    CombatScene(const std::filesystem::path& dataDir, bool endless, bool autoplay) {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Prefs::SetStore(&_store);
        Game::DataErrors errors;
        if (!Game::GameData::Load(dataDir, dataDir.string(), errors, _data)) {
            error = errors.Empty() ? "the designer data does not load" : errors.Lines().front();
            return;
        }
        // The combat itself, as a player who went through the tutorials plays it (the first hint
        // holds game time stopped until the player drags).
        for (const auto& tutorial : _data.tutorials.tutorials)
            _store.SetInt(tutorial.key, Game::TutorialSequence::COMPLETED);
        Engine::Random::Seed(1234);
        _runtime = std::make_unique<Engine::Runtime>();
        App::InstallEngineSystems(*_runtime, _backend);
        Game::GameComposition::Install(*_runtime, _data, std::filesystem::temp_directory_path() / "lanebreaker-combat-bench");
        if (autoplay) _autoplay = &Game::Autoplay::Install(*_runtime, [this](const std::string& line) { summary = line; });
        if (endless) Project().Resolve<Game::IGameSettings>().SetIsEndlessMode(true);
        _runtime->LoadSceneNow(Game::SceneNames::GAMEPLAY);
        if (!autoplay)
            if (auto* input = _runtime->GetSystem<Engine::Input>()) _perks.Bind(*input);
    }
    ~CombatScene() {
        _perks.Unbind();
        _runtime.reset();
        Engine::Prefs::SetStore(nullptr);
        Engine::Log::SetConsoleEnabled(true);
    }

    // A frame, with a player's hand on the level-up screen (kills at the kill wall still drop
    // experience): without it the first level-up would hold the game stopped.
    void Frame() {
        _perks.Update(_runtime->ActiveScene());
        _runtime->Step(FRAME);
    }
    // On a save with gold to spend the run waits for "tap to play": tap it as a player would.
    // False when the run is still paused after that.
    bool StartRun() {
        auto* input = _runtime->GetSystem<Engine::Input>();
        if (input && Game::AutoplayTapper::Tappable(_runtime->ActiveScene(), Game::AutoplayPanels::TAP_TO_PLAY)) {
            Game::AutoplayTapper tapper;
            tapper.Bind(*input);
            tapper.Tap(_runtime->ActiveScene(), Game::AutoplayPanels::TAP_TO_PLAY);
            Frame();
            tapper.Update();
            Frame();
            tapper.Unbind();
        }
        return !Project().Resolve<Game::IGameSettings>().GamePaused();
    }
    bool Quitting() const { return _runtime->QuitRequested(); }
    Engine::Runtime& Runtime() { return *_runtime; }
    Engine::Container& Project() { return _runtime->FindFirst<Engine::ProjectContext>()->GetContainer(); }
    Engine::Container& Gameplay() {
        return *_runtime->ActiveScene().FindComponent<Engine::SceneContext>(true)->GetContainer();
    }
    template <class T>
    int Active() const {
        return static_cast<int>(_runtime->FindAll<T>().size());
    }

    std::string error;
    std::string summary;

private:
    Engine::HeadlessBackend _backend;
    Engine::MemoryKeyValueStore _store;
    Game::GameData _data;
    std::unique_ptr<Engine::Runtime> _runtime;
    Game::Autoplay* _autoplay = nullptr;
    Game::AutoplayPerkChooser _perks;
};

void BM_CombatLevel(benchmark::State& state) {
    double wall = 0.0, worst = 0.0;
    std::int64_t frames = 0;
    std::string summary;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<CombatScene>(ShippedData(), false, true);
        if (!scene->error.empty()) {
            state.SkipWithError(scene->error.c_str());
            return;
        }
        state.ResumeTiming();
        // The game stops when the autoplay has printed its summary; --seconds 300 is the cap.
        for (int i = 0; i < 300 * 60 && !scene->Quitting(); ++i) {
            const auto t0 = Clock::now();
            scene->Frame();
            const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
            wall += us;
            worst = std::max(worst, us);
            ++frames;
        }
        state.PauseTiming();
        summary = scene->summary;
        scene.reset();
        state.ResumeTiming();
    }
    const double simulated = static_cast<double>(frames) * FRAME;
    state.counters["sim/wall"] = simulated / (wall / 1e6);
    state.counters["mean_us"] = wall / static_cast<double>(frames);
    state.counters["worst_us"] = worst;
    state.counters["frames/run"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.SetLabel(summary.empty() ? "the run did not end" : summary);
}
BENCHMARK(BM_CombatLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- ten times the load ----

constexpr int LANES = 9;
constexpr float LANE_SPACING = 1.6f;
constexpr int BALLS = 60;
// Enemies walk a quarter of a unit a second: the lanes are full after about 175 s.
constexpr int WARM_UP_SECONDS = 200;

void Edit(const std::filesystem::path& file, const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json json;
    {
        std::ifstream in(file);
        json = nlohmann::json::parse(in);
    }
    change(json);
    std::ofstream(file, std::ios::trunc) << json.dump(2);
}

// A copy of the shipped data with room and pools for the tenfold load.
std::filesystem::path TenfoldData() {
    const auto dir = std::filesystem::temp_directory_path() / ("lanebreaker-tenfold-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::copy(ShippedData(), dir, std::filesystem::copy_options::recursive);
    Edit(dir / "arena.json", [](nlohmann::json& j) {
        j["laneX"] = nlohmann::json::array();
        for (int i = 0; i < LANES; ++i) j["laneX"].push_back(LANE_SPACING * (static_cast<float>(i) - (LANES - 1) / 2.0f));
        // Enemies die at a kill wall halfway down, so the balls have room to fly.
        j["farZ"] = 65.0;
        j["spawnZ"] = 63.0;
        j["killWallZ"] = 20.0;
    });
    Edit(dir / "enemies.json", [](nlohmann::json& j) {
        for (auto& e : j["enemies"]) {
            e["maxHp"] = 1'000'000;  // they die at the kill wall, not under the balls
            e["poolAmount"] = 200;
            for (auto& a : e["attacks"])
                if (a["kind"] == "ProjectileAttack") a["minShootDelay"] = 2.5, a["maxShootDelay"] = 4.0;
        }
    });
    Edit(dir / "attacks.json", [](nlohmann::json& j) {
        for (auto& a : j["projectiles"]) a["poolAmount"] = 150;
    });
    Edit(dir / "enemy_scene.json", [](nlohmann::json& j) {
        j["lanes"]["delayBetweenFirstWave"] = 0.5;
        j["lanes"]["delayBetweenWaves"] = 0.2;
    });
    Edit(dir / "hud.json", [](nlohmann::json& j) { j["healthBars"]["poolSize"] = 400; });
    Edit(dir / "meta_upgrades.json", [](nlohmann::json& j) {
        for (auto& u : j["upgrades"])
            if (u["statisticType"] == "MaxHealth") u["defaultValue"] = 1'000'000;
    });
    Edit(dir / "levels.json", [](nlohmann::json& j) {
        nlohmann::json waves = nlohmann::json::array();
        const std::string rows[] = {"ktkbktkjk", "tkbktkbkt", "kjktkbktk", "bktkjktkb"};
        for (int i = 0; i < 40; ++i) waves.push_back(rows[i % 4]);
        j["levels"][0]["waves"] = waves;
    });
    return dir;
}

// Bare Bullet with a copy of every active collider of the scene, moving its kinematic bodies as
// the scene does and casting one ray ahead of each enemy per frame.
class BareCopy {
public:
    BareCopy(const std::vector<Engine::Vector3>& before, const std::vector<Engine::Collider*>& colliders) {
        _world = std::make_unique<btDiscreteDynamicsWorld>(&_dispatcher, &_broadphase, &_solver, &_configuration);
        _world->setGravity(btVector3(0, 0, 0));
        _world->setForceUpdateAllAabbs(false);
        for (size_t i = 0; i < colliders.size(); ++i) {
            Engine::Collider* c = colliders[i];
            btCollisionShape* shape = nullptr;
            if (auto* box = dynamic_cast<Engine::BoxCollider*>(c)) {
                const Engine::Vector3 s = box->Size() * 0.5f;
                _shapes.push_back(std::make_unique<btBoxShape>(btVector3(s.x, s.y, s.z)));
            } else if (auto* sphere = dynamic_cast<Engine::SphereCollider*>(c)) {
                _shapes.push_back(std::make_unique<btSphereShape>(sphere->Radius()));
            } else {
                continue;
            }
            shape = _shapes.back().get();
            const Engine::Vector3 p = c->GetTransform().Position() + c->Center();
            auto* body = c->Object().GetComponent<Engine::Rigidbody>();
            const bool dynamic = body && body->Type() == Engine::BodyType::Dynamic;
            const bool kinematic = body && body->Type() == Engine::BodyType::Kinematic;
            btVector3 inertia(0, 0, 0);
            if (dynamic) shape->calculateLocalInertia(1.0f, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(dynamic ? 1.0f : 0.0f, nullptr, shape, inertia);
            info.m_restitution = 1.0f;
            info.m_friction = 0.0f;
            info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
            _bodies.push_back(std::make_unique<btRigidBody>(info));
            btRigidBody& b = *_bodies.back();
            int flags = b.getCollisionFlags();
            if (kinematic) flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
            if (c->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            b.setCollisionFlags(flags);
            if (dynamic || kinematic) b.setActivationState(DISABLE_DEACTIVATION);
            if (dynamic) {
                const Engine::Vector3 v = body->Velocity();
                b.setLinearVelocity(btVector3(v.x, v.y, v.z));
                b.setLinearFactor(btVector3(1, 0, 1));
                b.setAngularFactor(btVector3(0, 0, 0));
                const float r = 0.15f;
                b.setCcdMotionThreshold(r);
                b.setCcdSweptSphereRadius(r * 2.0f / 3.0f);
            }
            _world->addRigidBody(&b);
            if (kinematic) {
                Engine::Vector3 step = c->GetTransform().Position() - before[i];
                if (glm::length(step) > 0.5f) step = Engine::Vector3(0.0f);  // recycled in that frame
                _movers.push_back({&b, btVector3(step.x, step.y, step.z),
                                   c->Object().GetComponent<Game::Enemy>() != nullptr});
            }
        }
    }
    ~BareCopy() {
        for (auto& b : _bodies) _world->removeRigidBody(b.get());
    }
    void Frame() {
        for (Mover& m : _movers) {
            btTransform t = m.body->getWorldTransform();
            btVector3 p = t.getOrigin();
            if (m.enemy) {
                const btVector3 from = p, to = p + btVector3(0, 0, -1.0f);
                btCollisionWorld::ClosestRayResultCallback ray(from, to);
                _world->rayTest(from, to, ray);
            }
            p += m.step;
            t.setOrigin(p);
            m.body->setWorldTransform(t);
        }
        _accumulator += FRAME;
        while (_accumulator + 1e-9 >= TICK) {
            _world->stepSimulation(TICK, 0, TICK);
            _accumulator -= TICK;
        }
    }
    int Bodies() const { return static_cast<int>(_bodies.size()); }

private:
    struct Mover {
        btRigidBody* body;
        btVector3 step;  // per frame, as seen in the scene
        bool enemy;
    };
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    std::vector<Mover> _movers;
    double _accumulator = 0.0;
};

void BM_CombatTenfoldLoad(benchmark::State& state) {
    const auto dataDir = TenfoldData();
    CombatScene scene(dataDir, true, false);
    if (!scene.error.empty()) {
        state.SkipWithError(scene.error.c_str());
        std::filesystem::remove_all(dataDir);
        return;
    }
    if (!scene.StartRun()) {
        state.SkipWithError("the run did not start");
        std::filesystem::remove_all(dataDir);
        return;
    }
    auto& run = scene.Gameplay().Resolve<Game::IPlayerRunData>();
    const Game::IBallDescriptor* ball = scene.Gameplay().Resolve<Game::IBallDatabase>().DefaultBall();
    for (int i = run.BallsData().Count(); i < BALLS && ball; ++i) run.BallsData().AddBalls(*ball);
    // The lanes fill up (enemies walk the whole field) and every ball is out.
    for (int i = 0; i < 60 * WARM_UP_SECONDS; ++i) scene.Frame();

    // The same bodies in bare Bullet, with the motion they had over the last frame.
    auto colliders = scene.Runtime().FindAll<Engine::Collider>();
    std::erase_if(colliders, [](Engine::Collider* c) { return !c->Enabled(); });
    std::vector<Engine::Vector3> before;
    for (auto* c : colliders) before.push_back(c->GetTransform().Position());
    scene.Frame();
    BareCopy bare(before, colliders);
    for (int i = 0; i < 60; ++i) bare.Frame();

    constexpr int BLOCK = 30;
    Clock::duration sceneTime{}, bareTime{};
    double enemies = 0, balls = 0, projectiles = 0;
    std::int64_t samples = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < BLOCK; ++i) scene.Frame();
        const auto t1 = Clock::now();
        for (int i = 0; i < BLOCK; ++i) bare.Frame();
        const auto t2 = Clock::now();
        sceneTime += t1 - t0;
        bareTime += t2 - t1;
        enemies += scene.Active<Game::Enemy>();
        balls += scene.Active<Game::Bullet>();
        int flying = 0;
        for (auto* p : scene.Runtime().FindAll<Game::Projectile>()) flying += p->Fired() ? 1 : 0;
        projectiles += flying;
        ++samples;
    }
    const double frames = static_cast<double>(state.iterations()) * BLOCK;
    const double frameUs = std::chrono::duration<double, std::micro>(sceneTime).count() / frames;
    const double bareUs = std::chrono::duration<double, std::micro>(bareTime).count() / frames;
    state.counters["frame_us"] = frameUs;
    state.counters["bare_us"] = bareUs;
    state.counters["ratio"] = frameUs / bareUs;
    state.counters["enemies"] = enemies / static_cast<double>(samples);
    state.counters["balls"] = balls / static_cast<double>(samples);
    state.counters["projectiles"] = projectiles / static_cast<double>(samples);
    state.counters["bare_bodies"] = bare.Bodies();
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_CombatTenfoldLoad)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
