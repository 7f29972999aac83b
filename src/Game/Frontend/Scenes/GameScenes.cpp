/*
 * Ties each scene name to the function that builds it and registers the pairs with the runtime.
 * Register and Names both draw on the SCENES table, so a new scene needs one entry there. Builders
 * run later, when the runtime calls the stored callback with a scene.
 */
#include "Game/Frontend/Scenes/GameScenes.h"

#include <array>
#include <iterator>
#include <string>

#include "Engine/Core/Runtime.h"
#include "Game/Frontend/ForceGameplay.h"
#include "Game/Frontend/Gameplay/GameplayScene.h"
#include "Game/Frontend/Meta/MainMenu/MainMenuBuilder.h"
#include "Game/Frontend/Sandbox/SandboxScene.h"
#include "Game/Frontend/Scenes/SceneNames.h"

namespace Game {

namespace {

// One table for the names and the builders, so Names() cannot miss a scene.
struct SceneEntry {
    std::string_view name;
    void (*build)(Engine::Scene& scene, GameData& data);
};

// Entries share one signature; the lambdas adapt builders that take no GameData.
constexpr SceneEntry SCENES[] = {
    {SceneNames::STARTUP, [](Engine::Scene& scene, GameData&) { GameScenes::BuildStartup(scene); }},
    {SceneNames::MAIN_MENU, &GameScenes::BuildMainMenu},
    {SceneNames::GAMEPLAY, &GameScenes::BuildGameplay},
    {SceneNames::SANDBOX, [](Engine::Scene& scene, GameData&) { SandboxScene::Build(scene); }},
};

// Computed at compile time with static storage, so the span from Names() stays valid for the whole
// run.
constexpr auto NAMES = [] {
    std::array<std::string_view, std::size(SCENES)> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = SCENES[i].name;
    return names;
}();

}  // namespace

void GameScenes::Register(Engine::Runtime& runtime, GameData& data) {
    for (const SceneEntry& entry : SCENES) {
        // The builder pointer is copied into the callback, but data is held by reference.
        runtime.RegisterScene(std::string(entry.name),
                              [&data, build = entry.build](Engine::Scene& scene) { build(scene, data); });
    }
}

std::span<const std::string_view> GameScenes::Names() {
    return NAMES;
}

void GameScenes::BuildStartup(Engine::Scene& scene) { scene.CreateObject("Router").AddComponent<ForceGameplay>(); }

void GameScenes::BuildMainMenu(Engine::Scene& scene, GameData& data) { MainMenuBuilder::Build(scene, data); }

void GameScenes::BuildGameplay(Engine::Scene& scene, GameData& data) { GameplayScene::Build(scene, data); }

}  // namespace Game
