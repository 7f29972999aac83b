#include "Game/Frontend/Scenes/GameScenes.h"

#include "Engine/Core/Runtime.h"
#include "Engine/DependencyInjection/SceneContext.h"
#include "Game/Backend/Data/GameData.h"
#include "Game/DependencyInjection/Gameplay/GameplayAssetInstaller.h"
#include "Game/DependencyInjection/Gameplay/GameplayInstaller.h"
#include "Game/Frontend/ForceGameplay.h"
#include "Game/Frontend/Gameplay/GameplayInitializer.h"
#include "Game/Frontend/Sandbox/SandboxScene.h"
#include "Game/Frontend/Scenes/SceneNames.h"

namespace Game {

void GameScenes::Register(Engine::Runtime& runtime, GameData& data) {
    runtime.RegisterScene(SceneNames::STARTUP, &GameScenes::BuildStartup);
    runtime.RegisterScene(SceneNames::MAIN_MENU, &GameScenes::BuildMainMenu);
    runtime.RegisterScene(SceneNames::GAMEPLAY, [&data](Engine::Scene& scene) { BuildGameplay(scene, data); });
    runtime.RegisterScene(SceneNames::SANDBOX, &SandboxScene::Build);
}

void GameScenes::BuildStartup(Engine::Scene& scene) { scene.CreateObject("Router").AddComponent<ForceGameplay>(); }

void GameScenes::BuildMainMenu(Engine::Scene& scene) { scene.CreateObject("MainMenu"); }

void GameScenes::BuildGameplay(Engine::Scene& scene, GameData& data) {
    auto& initializer = scene.CreateObject("GameplayInitializer").AddComponent<GameplayInitializer>();
    Engine::SceneObject& contextObject = scene.CreateObject("SceneContext");
    auto& context = contextObject.AddComponent<Engine::SceneContext>();
    context.AddInstaller(contextObject.AddComponent<GameplayInstaller>(initializer));
    context.AddInstaller(std::make_shared<GameplayAssetInstaller>(data.run.levels, data.player.balls,
                                                                  data.player.experience, data.player.perks));
}

}  // namespace Game
