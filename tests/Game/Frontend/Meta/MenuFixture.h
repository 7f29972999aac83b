/*
 * Provides the shared base for menu tests: it builds a headless runtime on in-memory saves and
 * real game data, then offers helpers to load the menu, step frames and inject input. The order is
 * Save(), then Install() or Project(), then Open(), because making the project scope fixes the
 * gold. Taps and keys step the runtime themselves, so their effects can be read when they return.
 * Engine-wide settings changed for a test are put back in the destructor.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "App/EngineSetup.h"
#include "Engine/Application/Backend.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/DependencyInjection/SceneContext.h"
#include "Engine/Haptics/Haptics.h"
#include "Engine/Input/Input.h"
#include "Engine/Storage/MemoryKeyValueStore.h"
#include "Engine/Storage/Prefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/UISystem.h"
#include "Game/Backend/Data/GameData.h"
#include "Game/DependencyInjection/GameComposition.h"
#include "Game/Frontend/Meta/MainMenu/BiomeChooseView.h"
#include "Game/Frontend/Meta/MetaStatistics/StatProgressionWindow.h"
#include "Game/Frontend/Scenes/SceneNames.h"

namespace MenuTest {

using Engine::Vector2;

constexpr float FRAME = 1.0f / 60.0f;

// The game as it runs headless on a 1080 x 1920 screen, its saves in memory. The project scope (and
// with it the account, which reads the gold once) is made on first use, so a test writes the saved
// progress it needs first; Open() loads the menu. Every biome is cut to `levelsPerBiome` levels.
class MenuFixture : public ::testing::Test {
protected:
    explicit MenuFixture(int levelsPerBiome = 3) {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Time::Reset();
        Engine::Haptics::ResetRecord();
        // Prefs keeps a pointer to this fixture's member, so the destructor has to clear it before
        // the store goes away.
        Engine::Prefs::SetStore(&store);
        Game::DataErrors errors;
        const bool loaded = Game::GameData::Load(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, data);
        EXPECT_TRUE(loaded) << (errors.Empty() ? "" : errors.Lines().front());
        // Only longer biomes are cut; a biome with fewer levels keeps what it has. This has to
        // happen before Install() hands the data to the game.
        for (auto& biome : data.run.biomes.BiomSettingsList())
            if (biome.maxLevel() > levelsPerBiome) biome.levels.resize(static_cast<std::size_t>(levelsPerBiome));
        runtime = std::make_unique<Engine::Runtime>();
        App::InstallEngineSystems(*runtime, backend);
        runtime->GetSystem<Engine::UI::UISystem>()->SetScreenSize({1080.0f, 1920.0f});
        input = runtime->GetSystem<Engine::Input>();
    }
    ~MenuFixture() override {
        // The runtime goes first, while the store, the data and the engine-wide settings its
        // objects may use during teardown are still in place.
        runtime.reset();
        Engine::Prefs::SetStore(nullptr);
        Engine::AudioListener::SetVolume(1.0f);
        Engine::Haptics::ResetRecord();
        Engine::Time::Reset();
        Engine::Log::SetConsoleEnabled(true);
    }

    // The position is read live; the gold only when the account is made.
    void Save(int biome, int biomeLevel, int gold = 0) {
        store.SetInt("currentBiome", biome);
        store.SetInt("currentBiomeLevel", biomeLevel);
        // Zero means "leave the gold alone": the key is neither written nor cleared. That allows
        // repeated calls after Install(), while a nonzero amount then fails the test.
        if (gold == 0) return;
        EXPECT_FALSE(installed) << "the account has read the gold already";
        store.SetInt("CurrencyAmount", gold);
    }
    void Install() {
        if (installed) return;
        installed = true;
        Game::GameComposition::Install(*runtime, data, std::filesystem::temp_directory_path() / "lanebreaker-menu-test");
    }
    void Open() {
        Install();
        runtime->LoadSceneNow(Game::SceneNames::MAIN_MENU);
        Frames(2);
        // These pointers belong to the scene just loaded. Each Open() replaces them, and a scene
        // change made in any other way leaves them stale.
        chooser = runtime->FindFirst<Game::BiomeChooseView>();
        window = runtime->FindFirst<Game::StatProgressionWindow>();
        ASSERT_NE(chooser, nullptr);
        ASSERT_NE(window, nullptr);
    }
    void Frames(int n) {
        // Fixed steps make timing independent of the machine: 30 frames are always half a second.
        for (int i = 0; i < n; ++i) runtime->Step(FRAME);
    }

    Engine::Container& Project() {
        // Resolving anything here makes the account too, so gold has to be saved before the first
        // call.
        Install();
        return runtime->FindFirst<Engine::ProjectContext>()->GetContainer();
    }
    Engine::SceneObject* Find(const std::string& path) { return runtime->ActiveScene().Find("MenuCanvas/" + path); }
    Engine::UI::Button& ButtonAt(const std::string& path) {
        Engine::SceneObject* o = Find(path);
        // ASSERT cannot be used in a function that returns a value, so the path has to name an
        // existing button.
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponent<Engine::UI::Button>();
    }
    std::string TextAt(Engine::SceneObject& root, const std::string& child) {
        // Only direct children are searched, and the first one with the name wins; without a match
        // the test fails and gets an empty string.
        for (Engine::Transform* t : root.GetTransform().Children())
            if (t->Object().Name() == child) return t->Object().GetComponent<Engine::UI::Text>()->GetText();
        ADD_FAILURE() << "no " << child << " under " << root.Name();
        return {};
    }

    // The centre of an element on screen, in pixels.
    static Vector2 CenterOf(const Engine::SceneObject& object) {
        const auto corners = object.GetComponent<Engine::UI::UIRect>()->WorldCorners();
        return Vector2(corners[0] + corners[2]) * 0.5f;
    }
    // A press and release on an element, one frame each, through the input system.
    void Tap(const Engine::SceneObject& object) {
        // The point is taken once, before the press. The release goes to the same spot even if the
        // press moves or scales the element.
        const Vector2 at = CenterOf(object);
        input->InjectPointerDown(Engine::Input::MOUSE_POINTER_ID, at);
        Frames(1);
        input->InjectPointerUp(Engine::Input::MOUSE_POINTER_ID, at);
        Frames(1);
    }
    void Tap(const std::string& path) { Tap(*Find(path)); }
    void Key(Engine::Key key) {
        input->InjectKeyDown(key);
        Frames(1);
        input->InjectKeyUp(key);
        Frames(1);
    }

    Engine::MemoryKeyValueStore store;
    Game::GameData data;
    Engine::HeadlessBackend backend;
    std::unique_ptr<Engine::Runtime> runtime;
    // The runtime owns the input system; this pointer and the two below are borrowed, and the
    // views stay null until Open() has run.
    Engine::Input* input = nullptr;
    Game::BiomeChooseView* chooser = nullptr;
    Game::StatProgressionWindow* window = nullptr;
    bool installed = false;
};

}  // namespace MenuTest
