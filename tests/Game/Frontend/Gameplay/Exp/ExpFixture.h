#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/DependencyInjection/Container.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Game/Backend/GameSettings.h"
#include "Game/Backend/Gameplay/Configs/ExperienceConfig.h"
#include "Game/Backend/Gameplay/Configs/Scene/ExpSettings.h"
#include "Game/Backend/Gameplay/Entities/HealthData.h"
#include "Game/Backend/Gameplay/Entities/StatisticsData.h"
#include "Game/Backend/Gameplay/Perks/PerksData.h"
#include "Game/Backend/Gameplay/Player/BallsData.h"
#include "Game/Backend/Gameplay/Player/ExperienceData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/Gameplay/Statuses/StatusesData.h"
#include "Game/Backend/SFX/ISoundController.h"
#include "Game/Frontend/Gameplay/Exp/ExpLootSpawner.h"
#include "Game/Frontend/Gameplay/Exp/ExpPickup.h"
#include "Game/Frontend/Gameplay/Exp/ExpPickupTemplate.h"
#include "Game/Frontend/Gameplay/Exp/ExpPool.h"
#include "Game/Frontend/Gameplay/Player/PlayerAvatar.h"
#include "Game/Frontend/Physics/GamePhysics.h"
#include "Game/Utilities/DependencyInjection/DependencyProvider.h"

namespace ExpTesting {

using Engine::Vector3;

constexpr float FRAME = 1.0f / 60.0f;

// The player's run model as far as pickups use it: the magnet range and the experience.
class RunData : public Game::IPlayerRunData {
public:
    using Interfaces = Engine::Interfaces<Game::IPlayerRunData>;

    // The range is applied to the inner statistics directly, because the interface's own method
    // for it does nothing here. It therefore stays fixed for the whole test.
    explicit RunData(float magnetRange) { _statistics.ApplyStatistics(Game::EStatistic::MagnetRange, magnetRange); }

    Vector3 Position() const override { return {}; }
    int UsedRerolls() const override { return 0; }
    Game::HealthData& HealthData() override { return _health; }
    Game::BallsData& BallsData() override { return _balls; }
    Game::PerksData& PerksData() override { return _perks; }
    Game::StatisticsData& StatisticsData() override { return _statistics; }
    Game::StatusesData& StatusesData() override { return _statuses; }
    Game::ExperienceData& ExperienceData() override { return _experience; }
    // This and the calls below do nothing, so damage, movement and rerolls leave no trace in the
    // run data.
    void ApplyStatistics(Game::EStatistic, float) override {}
    void ReceiveDamage(int) override {}
    void UpdatePosition(Vector3) override {}
    void UseReroll() override {}

private:
    Game::HealthData _health{100};
    Game::BallsData _balls;
    Game::PerksData _perks;
    Game::StatisticsData _statistics;
    Game::StatusesData _statuses;
    // Must stay above the experience data, which is constructed from it; members are initialised
    // in the order they are declared.
    Game::ExperienceConfig _config{std::vector<int>{100, 100}};
    Game::ExperienceData _experience{_config};
};

class Sounds : public Game::ISoundController {
public:
    using Interfaces = Engine::Interfaces<Game::ISoundController>;
    // Plays nothing and keeps each request in order, so a test can check both which sounds were
    // asked for and how often.
    void PlaySound(Game::SoundType sound) override { played.push_back(sound); }
    std::vector<Game::SoundType> played;
};

// Remembers where its object stood when it was switched off.
class DisableProbe : public Engine::Component {
public:
    // The single value fills all three coordinates. It lies far from where tests place things, so
    // an object that was never switched off is easy to tell apart.
    Vector3 at{-99.0f};
    int disables = 0;

protected:
    void OnDisable() override {
        at = GetTransform().Position();
        ++disables;
    }
};

// A pool of pickups made from the game's template, injected as the gameplay scope injects it, in a
// headless runtime with the game's physics layers; a player stand-in is added where a test needs one.
class ExpFixture : public ::testing::Test {
protected:
    ExpFixture() {
        Engine::Log::SetConsoleEnabled(false);
        // A fixed seed makes random choices, such as the spread of dropped pickups, repeat from
        // run to run.
        Engine::Random::Seed(77);
        Game::GamePhysics::Install(runtime);
        settings.poolAmount = 3;
        // The two speeds differ widely so that tests can tell them apart: a caught pickup covers
        // 10 / 60, about 0.167, in a frame, while a drifting one moves 0.25 / 60, about 0.004,
        // toward negative z.
        settings.flySpeed = 10.0f;
        settings.moveDirection = {0.0f, 0.0f, -1.0f};
        settings.moveMultiplier = 0.25f;
        settings.spawnJitter = 0.4f;
        settings.triggerRadius = 0.35f;
        settings.hoverHeight = 0.0f;
    }
    ~ExpFixture() override { Engine::Log::SetConsoleEnabled(true); }

    // Has to run before dropping pickups or adding spawners, since those use the pool and
    // container set here. The settings are read during this call, so a test that changes them must
    // do so earlier.
    Game::ExpPool& BuildPool() {
        container = std::make_unique<Engine::Container>(nullptr, &runtime.ActiveScene());
        container->BindInterfacesFromInstance(gameSettings);
        container->BindInterfacesFromInstance(runData);
        container->BindInterfacesFromInstance(sounds);
        // The provider wraps the container itself, so injected code can ask this same scope for
        // its dependencies.
        container->BindInterfacesToOwned(std::make_shared<Game::DependencyProvider>(*container));
        Game::ExpPool* made = nullptr;
        const Engine::ObjectTemplate poolTemplate("ExpPool", [&](Engine::SceneObject& o) {
            made = &o.AddComponent<Game::ExpPool>(Game::ExpPickupTemplate::Create(settings), settings.poolAmount,
                                                  settings.spawnJitter);
        });
        // The pool fills itself when created, after its scope has been built, as in the scene.
        runtime.ActiveScene().Instantiate(poolTemplate, nullptr, [&](Engine::SceneObject&) {
            // The pool must be bound before the container is built, and both must happen inside
            // this callback, before the pool starts to fill itself with injected pickups.
            container->BindFromInstance(*made);
            container->Build();
        });
        pool = made;
        return *made;
    }
    // A stand-in for the avatar; with `collider` it also has the tagged player collider on a body.
    Engine::SceneObject& AddPlayer(Vector3 at, bool collider, const char* tag = Game::ExpPickup::PLAYER_TAG) {
        Engine::SceneObject& p = runtime.CreateObject("Player");
        p.GetTransform().SetPosition(at);
        // The avatar component is what pickups look for. Without a collider they can fly to the
        // player but are never collected, so a test can still inspect them afterwards.
        p.AddComponent<Game::PlayerAvatar>();
        if (collider) {
            p.SetTag(tag);
            p.SetLayer(Game::GamePhysics::PLAYER);
            p.AddComponent<Engine::Rigidbody>(Engine::BodyType::Kinematic);
            p.AddComponent<Engine::SphereCollider>(0.3f);
        }
        return p;
    }
    // A pickup in play at `at`, as a loot spawner there would drop it without the spread.
    Game::ExpPickup& Drop(Vector3 at) {
        // The pickup comes out of the pool in the normal way, and its position is then
        // overwritten, so the random spread has no effect on it.
        Game::ExpPickup* exp = pool->GetExp();
        EXPECT_NE(exp, nullptr);
        exp->GetTransform().SetPosition(at);
        return *exp;
    }
    Engine::SceneObject& AddSpawner(Vector3 at) {
        const Engine::ObjectTemplate enemy("Enemy", [](Engine::SceneObject& o) { o.AddComponent<Game::ExpLootSpawner>(); });
        // Created through the container so that the spawner gets its dependencies injected. It is
        // placed at the requested position afterwards.
        Engine::SceneObject& o = container->InstantiateObject(enemy, nullptr);
        o.GetTransform().SetPosition(at);
        return o;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(FRAME);
    }

    Game::ExpSettings settings;
    Game::GameSettings gameSettings;
    RunData runData{0.5f};
    Sounds sounds;
    Engine::Runtime runtime;
    // Declared after the runtime, so it is destroyed before the runtime and the scene it was
    // created for.
    std::unique_ptr<Engine::Container> container;
    // Not owned: the pool belongs to its scene object and lives no longer than the runtime.
    Game::ExpPool* pool = nullptr;
};

}  // namespace ExpTesting
