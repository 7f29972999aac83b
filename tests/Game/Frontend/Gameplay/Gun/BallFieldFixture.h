/*
 * Builds a complete ball-shooting scene without a window, for tests to fill with guns, walls and
 * enemies and then step frame by frame. The constructor loads the game data, starts the runtime
 * and physics, and registers the fakes before the container is built; MakeGun later injects new
 * guns from that container. Balls queued in the player's data are fired by the gun as frames run,
 * and the tests read the outcome from the fakes, the bullets and the enemies' health. The scene
 * uses objects owned by the fixture, so the runtime has to go before them.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/DependencyInjection/Container.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/PhysicsMaterial.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Game/Backend/Data/GameData.h"
#include "Game/Backend/Gameplay/Configs/Enemies/EnemyDescriptor.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/EffectDatabase.h"
#include "Game/Backend/Gameplay/Enemies/EnemyData.h"
#include "Game/Backend/Gameplay/Entities/EStatistic.h"
#include "Game/Backend/GameSettings.h"
#include "Game/Backend/SFX/ISoundController.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/HitEffectFakes.h"
#include "Game/Frontend/Gameplay/Enemies/Enemy.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyPoolSpawner.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPoolManager.h"
#include "Game/Frontend/Gameplay/Gun/BallTemplates.h"
#include "Game/Frontend/Gameplay/Gun/Bullet.h"
#include "Game/Frontend/Gameplay/Gun/PlayerGun.h"
#include "Game/Frontend/Physics/GamePhysics.h"
#include "Game/Support/FakeSaveStore.h"
#include "Game/Support/TestAccount.h"
#include "Game/Utilities/DependencyInjection/DependencyProvider.h"

namespace BallTest {

using Engine::SceneObject;
using Engine::Vector3;

constexpr float FRAME = 1.0f / 60.0f;
// The height balls fly at in these fields.
constexpr float BALL_Y = 0.5f;

class RecordingSoundController : public Game::ISoundController {
public:
    std::vector<Game::SoundType> played;
    void PlaySound(Game::SoundType type) override { played.push_back(type); }
    // Counts over the whole test, since the list is not cleared here: after A, B, A the count of A
    // is 2.
    int Count(Game::SoundType type) const {
        int n = 0;
        for (auto t : played) n += t == type;
        return n;
    }
};

// Moves a kinematic body back and forth along x, as an enemy stepping between lanes would.
class Pacer : public Engine::Component {
public:
    Pacer(float from, float to, float speed) : _from(from), _to(to), _speed(speed) {}

protected:
    // Moves in the fixed step by the fixed delta, so the path does not depend on the frame rate:
    // speed 2 at a step of 0.02 gives 0.04 a step. The object needs a Rigidbody.
    void EveryFixedStep() override {
        Engine::Transform& t = GetTransform();
        Vector3 p = t.Position();
        p.x += _direction * _speed * Engine::Time::FixedDeltaTime();
        // The turn comes after the limit is passed, so the body overshoots by up to one step: with
        // a limit of 1 and steps of 0.04 it goes 0.98, 1.02, 0.98. The direction is set, not
        // flipped, so a body that is still outside keeps heading back in.
        if (p.x > _to) _direction = -1.0f;
        if (p.x < _from) _direction = 1.0f;
        Object().GetComponent<Engine::Rigidbody>()->MovePosition(p);
    }

private:
    float _from, _to, _speed, _direction = 1.0f;
};

// A headless physics field with the shipped ball kinds and a gun at the origin looking up the
// lanes; the run's services are fakes a test can read (sounds, particles, the ball queue).
class BallFieldFixture : public ::testing::Test {
protected:
    BallFieldFixture() {
        Engine::Log::SetConsoleEnabled(false);
        // The clock is global, and a test may have changed its time scale or fixed step.
        Engine::Time::Reset();
        Game::DataErrors errors;
        // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(Game::GameData::Load(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, data));
        runtime = std::make_unique<Engine::Runtime>();
        physics = &Game::GamePhysics::Install(*runtime);
        container = std::make_unique<Engine::Container>(nullptr, &runtime->ActiveScene());
        provider = std::make_unique<Game::DependencyProvider>(*container);
        // The overrides hand out the fixture's own members, so what the game code records in them
        // is what a test reads.
        container->Override<Game::IPlayerRunData>(player);
        container->Override<Game::IEnemyTeam>(team);
        container->Override<Game::IVfxPlayer>(vfx);
        container->Override<Game::IGameSettings>(settings);
        container->Override<Game::ISoundController>(sounds);
        container->Override<Game::IDependencyProvider>(*provider);
        container->Build();
        // Comes before the templates, which are built with this database.
        effects = std::make_unique<Game::EffectDatabase>(data.player.hitEffects);
        templates = std::make_unique<Game::BallTemplates>(data.player.balls, *effects, data.playerScene.balls);
        player.StatisticsData().ApplyStatistics(Game::EStatistic::ShootRate, 1.0f);
        // Gives a launch speed of 6, that is 12 times 0.5. Applied values add up: the speed test
        // applies another 1.0 to reach 1.5.
        player.StatisticsData().ApplyStatistics(Game::EStatistic::BulletSpeed, 0.5f);
        // Set before the account is made on this store. Level 1 is worth 2 damage per hit in the
        // tests.
        store.SetInt("MetaStatisticAttack_UpgradeLevel", 1);
        account = std::make_unique<GameTest::TestAccount>(store);
    }
    ~BallFieldFixture() override {
        // Destroyed by hand, because members go in reverse order of declaration and the runtime
        // stands near the top: left alone, it would outlive the templates and fakes that its
        // objects use.
        runtime.reset();
        Engine::Time::Reset();
        Engine::Log::SetConsoleEnabled(true);
    }

    // The gun at `position`, its forward along `forward`, with the muzzle's trigger collider.
    Game::PlayerGun& MakeGun(Vector3 position = {0.0f, BALL_Y, 0.0f}, Vector3 forward = {0.0f, 0.0f, 1.0f},
                             const char* name = "Gun") {
        SceneObject& o = runtime->CreateObject(name);
        o.SetLayer(Game::GamePhysics::PLAYER);
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetForward(forward);
        o.AddComponent<Engine::SphereCollider>(data.playerScene.gun.colliderRadius).SetTrigger(true);
        // The gun keeps this raw pointer in its lookup, so the templates must live as long as the
        // gun does.
        const Game::BallTemplates* t = templates.get();
        auto& gun = o.AddComponent<Game::PlayerGun>(data.playerScene.gun.bulletSpeed, data.playerScene.gun.shootingDelay,
                                                   [t](const std::string& id) { return t->Find(id); });
        // Runs after the components are added, so that the gun is there to receive its services.
        container->InjectObject(o);
        return gun;
    }
    // A static box; bouncy, like every wall of the game.
    SceneObject& Wall(const char* name, Vector3 center, Vector3 size, int layer = 0) {
        SceneObject& o = runtime->CreateObject(name);
        o.SetLayer(layer);
        o.GetTransform().SetPosition(center);
        o.AddComponent<Engine::BoxCollider>(size).SetMaterial(Engine::PhysicsMaterial::Bouncy());
        return o;
    }
    // Four walls around x in [-half, half], z in [near, far].
    void WalledField(float half, float nearZ, float farZ, int layer = 0) {
        // The side walls are longer by one thickness at both ends, which closes the corners. For z
        // from -2 to 4 the length is 6.4 around a middle of 1, covering -2.2 to 4.2.
        const float t = 0.2f, mid = 0.5f * (nearZ + farZ), length = farZ - nearZ + 2 * t;
        // Shifted out by half a thickness so that the inner face lies on the bound: for half = 2
        // the wall spans -2.2 to -2.0.
        Wall("Left", {-half - t / 2, BALL_Y, mid}, {t, 2.0f, length}, layer);
        Wall("Right", {half + t / 2, BALL_Y, mid}, {t, 2.0f, length}, layer);
        Wall("Near", {0.0f, BALL_Y, nearZ - t / 2}, {2 * half + 2 * t, 2.0f, t}, layer);
        Wall("Far", {0.0f, BALL_Y, farZ + t / 2}, {2 * half + 2 * t, 2.0f, t}, layer);
    }
    // A kinematic enemy body with an Enemy bound to a live model (past its first seconds, in which
    // hits are ignored).
    Game::Enemy& MakeEnemy(Vector3 at, Vector3 size = {0.8f, 1.0f, 0.8f}) {
        SceneObject& o = runtime->CreateObject("Enemy");
        o.SetLayer(Game::GamePhysics::ENEMY);
        o.GetTransform().SetPosition(at);
        o.AddComponent<Engine::Rigidbody>(Engine::BodyType::Kinematic);
        o.AddComponent<Engine::BoxCollider>(size).SetMaterial(Engine::PhysicsMaterial::Bouncy());
        auto model = std::make_shared<Game::EnemyData>(enemyType, at, account->account, 0, 0);
        model->selfDestroy = true;
        // One tick just past the limit ends the time without damage, with no frames to run.
        model->Tick(Game::EnemyData::GOD_MODE_TIME + 0.01f);
        model->selfDestroy = false;
        // Shares ownership, so the model lives until the fixture goes.
        models.push_back(model);
        auto& enemy = o.AddComponent<Game::Enemy>();
        enemy.Initialize(model, "tank");
        return enemy;
    }
    // Total damage since the enemy was made, so tests compare it with multiples of one hit: three
    // hits of 2 give 6.
    static int Loss(const Game::Enemy& enemy) {
        return enemy.EnemyData()->HealthData().Max() - enemy.EnemyData()->HealthData().Current();
    }

    // The id must exist in the loaded data, as the lookup result is dereferenced unchecked. The
    // same descriptor comes back each time, so tests can compare kinds by address.
    const Game::BallDescriptor& Ball(const std::string& id) const { return *data.player.balls.FindById(id); }
    // A caller that needs a flying ball still has to check that it is active.
    std::vector<Game::Bullet*> Bullets() const { return runtime->FindAll<Game::Bullet>(true); }
    void Frames(int n, float dt = FRAME) {
        for (int i = 0; i < n; ++i) runtime->Step(dt);
    }
    // Frames until `done` holds, at most `limit`; false when it never did.
    template <class Done>
    bool FramesUntil(Done done, int limit = 1200) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last step. The default of 1200 frames is 20 seconds.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            runtime->Step(FRAME);
        }
        return done();
    }
    static float Speed(const Game::Bullet& b) {
        Vector3 v = b.Body()->Velocity();
        // Height is left out: this is the speed in the plane of the field.
        v.y = 0.0f;
        return glm::length(v);
    }

    Game::GameData data;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::PhysicsWorld* physics = nullptr;
    std::unique_ptr<Engine::Container> container;
    std::unique_ptr<Game::DependencyProvider> provider;
    GameTest::FakePlayerRunData player;
    GameTest::FakeEnemyTeam team;
    GameTest::RecordingVfxPlayer vfx;
    Game::GameSettings settings;
    RecordingSoundController sounds;
    std::unique_ptr<Game::EffectDatabase> effects;
    std::unique_ptr<Game::BallTemplates> templates;
    GameTest::FakeSaveStore store;
    std::unique_ptr<GameTest::TestAccount> account;
    Game::EnemyDescriptor enemyType{"tank", 100000, 3, 1, 0.0f, 0.0f, 0};
    std::vector<std::shared_ptr<Game::EnemyData>> models;
};

}  // namespace BallTest
