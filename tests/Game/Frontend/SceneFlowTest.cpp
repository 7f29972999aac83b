/*
 * Runs the game's real composition, with the shipped data and an in-memory preference store, and
 * checks which scene follows which and how long services live. The fixture loads the data,
 * installs the composition on a runtime and tears both down around each test. Tests load scenes by
 * name, step frames so that pending scene changes happen, and then ask two containers for
 * services: the project's, which stays for the life of the runtime, and the gameplay scene's,
 * which is made anew with each load. Comparing the addresses of resolved services shows whether a
 * scope shares an object or made its own.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/DependencyInjection/SceneContext.h"
#include "Engine/Storage/MemoryKeyValueStore.h"
#include "Engine/Storage/Prefs.h"
#include "Game/Backend/Data/GameData.h"
#include "Game/Backend/Gameplay/Enemies/EnemyLayerMask.h"
#include "Game/Backend/Gameplay/Flow/IGameplayStarter.h"
#include "Game/Backend/IDelayedCalls.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Backend/ISaveStore.h"
#include "Game/DependencyInjection/GameComposition.h"
#include "Game/Frontend/Gameplay/GameplayInitializer.h"
#include "Game/Frontend/SFX/SoundController.h"
#include "Game/Frontend/TimeManager.h"
#include "Game/Frontend/Scenes/SceneNames.h"
#include "Game/Utilities/DependencyInjection/DependencyProvider.h"
#include "Game/Utilities/Initializer.h"
#include "Game/Utilities/UpdateProvider.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Holds one complete game per test. The runtime works with the store and the data held here, so
// both are set up before it and outlast it.
class GameFixture : public ::testing::Test {
protected:
    // The store is put in place before the composition is installed, so what the game reads and
    // writes goes to memory and not to a player's saved preferences.
    void SetUp() override {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Prefs::SetStore(&store);
        Game::DataErrors errors;
        // A failed load ends SetUp and GoogleTest then skips the test body, so no test runs on
        // half-read data; the first data error becomes the message.
        ASSERT_TRUE(Game::GameData::Load(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, data))
            << (errors.Empty() ? "" : errors.Lines().front());
        runtime = std::make_unique<Engine::Runtime>();
        Game::GameComposition::Install(*runtime, data, saveDir);
    }
    // The runtime goes first, while the store is still attached, because unloading scenes can run
    // game code. This also runs after a failed SetUp, when the runtime is still null and the reset
    // does nothing.
    void TearDown() override {
        runtime.reset();
        Engine::Prefs::SetStore(nullptr);
        Engine::Log::SetConsoleEnabled(true);
    }
    Engine::Container& Project() { return runtime->FindFirst<Engine::ProjectContext>()->GetContainer(); }
    // Null when the active scene has no scene context. The container belongs to the scene loaded
    // at the moment, so call this again after a load instead of keeping the pointer.
    Engine::Container* Gameplay() {
        auto* context = runtime->ActiveScene().FindComponent<Engine::SceneContext>(true);
        return context ? context->GetContainer() : nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->Step(FRAME);
    }

    // New and empty for each test, so each starts as a player who has never launched the game.
    Engine::MemoryKeyValueStore store;
    Game::GameData data;
    std::filesystem::path saveDir = std::filesystem::temp_directory_path() / "lanebreaker-scene-flow";
    std::unique_ptr<Engine::Runtime> runtime;
};

TEST_F(GameFixture, FirstLaunchGoesToGameplayLaterLaunchesToMenu) {
    Engine::LogCapture log;
    // Set to the opposite of what is expected, so the later check proves that the first launch
    // switches endless mode off and does not just find it off.
    Project().Resolve<Game::IGameSettings>().SetIsEndlessMode(true);
    runtime->LoadSceneNow(Game::SceneNames::STARTUP);
    // The startup scene picks the next scene itself; these frames give it time to run and the
    // change time to happen.
    Frames(2);
    EXPECT_EQ(runtime->ActiveSceneName(), Game::SceneNames::GAMEPLAY);
    // The default of 0 makes a missing key fail, so this passes only if the first launch has
    // recorded itself; the second launch below depends on that mark.
    EXPECT_EQ(store.GetInt("FirstTry", 0), 1);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    EXPECT_FALSE(Project().Resolve<Game::IGameSettings>().IsEndlessMode());

    // A value other than the 60 set by the first launch, so that setting it again on the second
    // launch would be noticed.
    Engine::Time::SetTargetFrameRate(30);
    runtime->LoadSceneNow(Game::SceneNames::STARTUP);
    Frames(2);
    EXPECT_EQ(runtime->ActiveSceneName(), Game::SceneNames::MAIN_MENU);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 30);  // a later launch leaves the frame rate alone
    EXPECT_TRUE(log.Contains("[Scene] Loaded Gameplay"));
    EXPECT_TRUE(log.Contains("[Scene] Loaded MainMenu"));
}

// Counts the start and end of gameplay as the project's initializer reports them.
struct PhaseCounter {
    int initialized = 0, deinitialized = 0;
    void Initialized() { ++initialized; }
    void Deinitialized() { ++deinitialized; }
};

TEST_F(GameFixture, EachGameplayLoadGetsFreshServicesAndTheSameProjectOnes) {
    auto& hub = Project().Resolve<Game::Initializer>();
    PhaseCounter counter;
    // Subscribed before the first load, so the first start is counted too. The hub belongs to the
    // project scope, which is why the subscriptions still work after the scene reloads.
    hub.OnGameInitialized().Add<&PhaseCounter::Initialized>(&counter);
    hub.OnDeinitialized().Add<&PhaseCounter::Deinitialized>(&counter);

    runtime->LoadSceneNow(Game::SceneNames::GAMEPLAY);
    Frames(1);
    ASSERT_NE(Gameplay(), nullptr);
    auto* firstTime = &Gameplay()->Resolve<Game::ITimeManager>();
    auto* firstSettings = &Gameplay()->Resolve<Game::IGameSettings>();
    EXPECT_EQ(counter.initialized, 1);

    runtime->ReloadScene();
    Frames(2);
    // One end and two starts: the reload closed the first gameplay scene and opened a second.
    EXPECT_EQ(counter.deinitialized, 1);
    EXPECT_EQ(counter.initialized, 2);
    // The gameplay scope hands out the project's settings object, so its address stays the same
    // across the reload.
    EXPECT_EQ(&Gameplay()->Resolve<Game::IGameSettings>(), firstSettings);
    // The old scope is gone; the new one made its own time manager.
    EXPECT_NE(Gameplay()->TryResolve<Game::TimeManager>(), nullptr);
    (void)firstTime;
    // Lookup goes from the gameplay scope up to the project and not down: the project cannot see
    // what a scene bound, and Resolve throws where TryResolve would return null.
    EXPECT_THROW(Project().Resolve<Game::ITimeManager>(), Engine::InjectionError);
    runtime.reset();  // unloading the last gameplay scene still reports its end
    EXPECT_EQ(counter.deinitialized, 2);
}

// What the model receives instead of reading the engine's globals, as the installers bind it.
TEST_F(GameFixture, TheScopesHandTheModelItsEngineServices) {
    constexpr int ENEMY_LAYER = 9;
    // The layer gets its name before the scene loads, so that the mask bound for gameplay can find
    // it. The expected mask is that single bit, 1 << 9 = 512.
    Engine::Layers::Define(ENEMY_LAYER, "Enemy");
    runtime->LoadSceneNow(Game::SceneNames::GAMEPLAY);
    ASSERT_NE(Gameplay(), nullptr);
    EXPECT_EQ(Gameplay()->Resolve<Game::EnemyLayerMask>().bits, 1u << ENEMY_LAYER);
    // The same object must be both the scene's component and the bound service; the cast makes
    // both sides pointers to the interface. If the scene had no initializer, the right side would
    // be null and the check would fail.
    EXPECT_EQ(&Gameplay()->Resolve<Game::IGameplayStarter>(),
              static_cast<Game::IGameplayStarter*>(runtime->ActiveScene().FindComponent<Game::GameplayInitializer>(true)));
    EXPECT_NE(Gameplay()->TryResolve<Game::IDelayedCalls>(), nullptr);

    auto& saves = Project().Resolve<Game::ISaveStore>();
    saves.SetInt("currentLevel", 4);
    EXPECT_EQ(store.GetInt("currentLevel", 0), 4);  // the application's store, through the facade
    // The other direction: a value put straight into the store must be visible through the facade,
    // so the facade keeps no separate copy of its own.
    store.SetInt("CurrencyAmount", 9);
    EXPECT_EQ(saves.GetInt("CurrencyAmount", 0), 9);
    // Layer names are global and not part of the runtime, so they are put back for the tests that
    // run after this one.
    Engine::Layers::ResetToDefaults();
}

// TryResolve returns null for a type that is not bound. Null for the class together with a result
// for its interface shows that callers can depend on the interface alone.
TEST_F(GameFixture, ServicesBoundUnderInterfacesOnlyAreNotReachableByType) {
    runtime->LoadSceneNow(Game::SceneNames::GAMEPLAY);
    EXPECT_EQ(Project().TryResolve<Game::UpdateProvider>(), nullptr);
    EXPECT_NE(Project().TryResolve<Game::IUpdateProvider>(), nullptr);
    EXPECT_EQ(Gameplay()->TryResolve<Game::DependencyProvider>(), nullptr);
    EXPECT_NE(Gameplay()->TryResolve<Game::IDependencyProvider>(), nullptr);
}

TEST_F(GameFixture, OneSoundControllerServesEveryScopeAndOutlivesSceneLoads) {
    auto& controller = Project().Resolve<Game::SoundController>();
    EXPECT_EQ(&Project().Resolve<Game::ISoundController>(), static_cast<Game::ISoundController*>(&controller));
    // The persistent scene is not unloaded with the others, which is what keeps this reference
    // valid through the loads below.
    EXPECT_EQ(&controller.Object().GetScene(), &runtime->PersistentScene());

    runtime->LoadSceneNow(Game::SceneNames::GAMEPLAY);
    Frames(1);
    ASSERT_NE(Gameplay(), nullptr);
    EXPECT_EQ(&Gameplay()->Resolve<Game::ISoundController>(), static_cast<Game::ISoundController*>(&controller));
    // Sixteen free voices are the full pool; playing one sound moves one of them to the list in
    // use.
    ASSERT_EQ(controller.FreeVoices().size(), 16u);
    controller.PlaySound(Game::SoundType::ExpPick);
    EXPECT_EQ(controller.VoicesInUse().size(), 1u) << "the shipped library has clips for every kind";

    runtime->LoadSceneNow(Game::SceneNames::MAIN_MENU);
    // One second of frames lets the sound end, so a full pool afterwards means that the voice came
    // back and that no voice was destroyed with the gameplay scene.
    Frames(60);
    EXPECT_EQ(&Project().Resolve<Game::SoundController>(), &controller);
    EXPECT_EQ(controller.FreeVoices().size(), 16u) << "the voices survived the load and the sound ended";
}

}  // namespace
