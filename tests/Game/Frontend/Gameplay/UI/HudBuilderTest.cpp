/*
 * Loads the real game data, installs the game's composition in a runtime and steps the gameplay
 * scene for a few frames, then checks that the HUD's services resolve from the scene's container
 * and that its texts show their starting values. Pool sizes are compared with the loaded data, not
 * with fixed numbers, so tuning the data does not break the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/DependencyInjection/SceneContext.h"
#include "Engine/Storage/MemoryKeyValueStore.h"
#include "Engine/Storage/Prefs.h"
#include "Engine/UI/Text.h"
#include "Game/Backend/Data/GameData.h"
#include "Game/DependencyInjection/GameComposition.h"
#include "Game/Frontend/Gameplay/UI/CharacterViewFactory.h"
#include "Game/Frontend/Gameplay/UI/FloatingText/FloatingTextManager.h"
#include "Game/Frontend/Gameplay/UI/HealthBar.h"
#include "Game/Frontend/Gameplay/UI/HealthBarPool.h"
#include "Game/Frontend/Scenes/SceneNames.h"

namespace {

// The combat scene as the game loads it, with the HUD in place and bound.
TEST(HudBuilderTest, GameplaySceneCarriesTheWholeHud) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::MemoryKeyValueStore store;
    // Preferences go to memory, so the test neither reads nor changes saved ones.
    Engine::Prefs::SetStore(&store);
    Game::GameData data;
    Game::DataErrors errors;
    ASSERT_TRUE(Game::GameData::Load(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, data));
    {
        // The inner block destroys the runtime while the data and the store it was given still
        // exist.
        Engine::Runtime runtime;
        Game::GameComposition::Install(runtime, data, std::filesystem::temp_directory_path() / "lanebreaker-hud");
        runtime.LoadSceneNow(Game::SceneNames::GAMEPLAY);
        for (int i = 0; i < 3; ++i) runtime.Step(1.0f / 60.0f);

        Engine::Scene& scene = runtime.ActiveScene();
        Engine::Container* gameplay = scene.FindComponent<Engine::SceneContext>(true)->GetContainer();
        ASSERT_NE(gameplay, nullptr);
        auto* texts = gameplay->TryResolve<Game::IFloatingTextManager>();
        ASSERT_NE(texts, nullptr);
        // Free count equal to the pool size means that no text is in use at the start. The cast is
        // there to reach the concrete manager's counter.
        EXPECT_EQ(static_cast<Game::FloatingTextManager*>(texts)->FreeCount(), data.hud.floatingTexts.poolSize);
        EXPECT_NE(gameplay->TryResolve<Game::ICharacterViewFactory>(), nullptr);

        auto* pool = gameplay->TryResolve<Game::HealthBarPool>();
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->FreeCount(), data.hud.healthBars.poolSize);
        // Passing false leaves inactive objects out of the search, so an empty result means that
        // every bar is parked.
        EXPECT_TRUE(scene.FindComponents<Game::HealthBar>(false).empty()) << "free bars are inactive";

        Engine::SceneObject* level = scene.Find("Hud/TopPanel/BiomeLevel");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->GetComponent<Engine::UI::Text>()->GetText(), "Level: 1");
        EXPECT_EQ(scene.Find("Hud/ExperiencePanel/Percent")->GetComponent<Engine::UI::Text>()->GetText(), "0%");
    }
    // The store is a local variable, so the static pointer to it has to be cleared before it goes
    // out of scope.
    Engine::Prefs::SetStore(nullptr);
    Engine::Log::SetConsoleEnabled(true);
}

}  // namespace
