#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "App/EngineSetup.h"
#include "Engine/Application/Backend.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/DependencyInjection/SceneContext.h"
#include "Engine/Storage/MemoryKeyValueStore.h"
#include "Engine/Storage/Prefs.h"
#include "Game/Backend/Data/GameData.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/DependencyInjection/GameComposition.h"
#include "Game/Frontend/Autoplay/Autoplay.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/ProjectilePool.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyPool.h"
#include "Game/Frontend/Gameplay/Exp/ExpPool.h"
#include "Game/Frontend/Gameplay/Gun/Bullet.h"
#include "Game/Frontend/Gameplay/UI/FloatingText/FloatingText.h"
#include "Game/Frontend/Gameplay/UI/HealthBarPool.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPool.h"
#include "Game/Frontend/Scenes/SceneNames.h"
#include "Game/Support/CompletedTutorials.h"
#include "Support/DataCopy.h"
#include "Support/RunCommand.h"

namespace CombatSceneTesting {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int FRAMES_PER_SECOND = 60;
constexpr std::uint64_t SEED = 1234;

using TestSupport::DataCopy;
using TestSupport::ShippedData;

struct CombatOptions {
    std::filesystem::path dataDir = ShippedData();
    bool endless = false;
    // The game's own autoplay, installed as --autoplay installs it (its summary lines are kept).
    bool autoplay = false;
    // A first-time player's tutorials; off, they are marked done in the save.
    bool tutorials = false;
};

// How many objects each pool of the scene holds, free and in use together, by pool; balls are
// counted too (the gun parks its balls and makes one only when none of that kind is parked).
using PoolSizes = std::map<std::string, int>;

// The combat scene as the game runs it headless: the game's engine systems on the headless back
// end, the shipped designer data (or a changed copy), a fresh in-memory save, "Gameplay" loaded
// directly, fixed 1/60 s frames and a fixed random seed.
class CombatSceneFixture : public ::testing::Test {
protected:
    CombatSceneFixture() { Engine::Log::SetConsoleEnabled(false); }
    ~CombatSceneFixture() override {
        Stop();
        Engine::Log::SetConsoleEnabled(true);
    }

    // Loads the scene; false (with a failure) when the designer data does not load.
    bool Start(const CombatOptions& options = {}) {
        Stop();
        Engine::Prefs::SetStore(&store);
        data = std::make_unique<Game::GameData>();
        Game::DataErrors errors;
        if (!Game::GameData::Load(options.dataDir, options.dataDir.string(), errors, *data)) {
            ADD_FAILURE() << (errors.Empty() ? "the designer data does not load" : errors.Lines().front());
            return false;
        }
        if (!options.tutorials) GameTest::CompleteTutorials(*data, store);
        Engine::Random::Seed(SEED);
        runtime = std::make_unique<Engine::Runtime>();
        App::InstallEngineSystems(*runtime, backend);
        Game::GameComposition::Install(*runtime, *data, saveDir);
        if (options.autoplay)
            autoplay = &Game::Autoplay::Install(*runtime, [this](const std::string& line) { summaries.push_back(line); });
        if (options.endless) Project().Resolve<Game::IGameSettings>().SetIsEndlessMode(true);
        runtime->LoadSceneNow(Game::SceneNames::GAMEPLAY);
        return true;
    }
    void Stop() {
        autoplay = nullptr;
        runtime.reset();
        data.reset();
        Engine::Prefs::SetStore(nullptr);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->Step(FRAME);
    }
    void Seconds(int seconds) { Frames(seconds * FRAMES_PER_SECOND); }

    Engine::Scene& Scene() { return runtime->ActiveScene(); }
    Engine::Container& Project() { return runtime->FindFirst<Engine::ProjectContext>()->GetContainer(); }
    Engine::Container& Gameplay() {
        return *runtime->ActiveScene().FindComponent<Engine::SceneContext>(true)->GetContainer();
    }

    PoolSizes Pools() const {
        PoolSizes sizes;
        for (const Game::EnemyPool* pool : runtime->FindAll<Game::EnemyPool>(true))
            sizes["enemies " + pool->EnemyId()] = static_cast<int>(pool->Idle().size() + pool->Busy().size());
        for (const Game::ProjectilePool* pool : runtime->FindAll<Game::ProjectilePool>(true))
            sizes["projectiles " + pool->PoolId()] += static_cast<int>(pool->Idle().size() + pool->Busy().size());
        for (const Game::ExpPool* pool : runtime->FindAll<Game::ExpPool>(true))
            sizes["experience"] += static_cast<int>(pool->PoolList().size() + pool->BusyList().size());
        for (const Game::HealthBarPool* pool : runtime->FindAll<Game::HealthBarPool>(true))
            sizes["health bars"] += pool->FreeCount() + pool->BusyCount();
        for (const Game::VfxPool* pool : runtime->FindAll<Game::VfxPool>(true))
            sizes["vfx " + std::string(Game::ToString(pool->VfxType()))] += static_cast<int>(pool->Pool().size());
        sizes["floating texts"] = static_cast<int>(runtime->FindAll<Game::FloatingText>(true).size());
        sizes["balls"] = static_cast<int>(runtime->FindAll<Game::Bullet>(true).size());
        return sizes;
    }

    Engine::HeadlessBackend backend;
    Engine::MemoryKeyValueStore store;  // a fresh save
    std::filesystem::path saveDir = TestSupport::FreshDir("combat-scene");
    std::unique_ptr<Game::GameData> data;
    std::unique_ptr<Engine::Runtime> runtime;
    Game::Autoplay* autoplay = nullptr;
    std::vector<std::string> summaries;
};

}  // namespace CombatSceneTesting
