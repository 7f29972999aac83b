#include "Game/Frontend/Scenes/GameScenes.h"

#include "Engine/Core/Runtime.h"
#include "Game/Frontend/ForceGameplay.h"
#include "Game/Frontend/Gameplay/GameplayScene.h"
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

void GameScenes::BuildGameplay(Engine::Scene& scene, GameData& data) { GameplayScene::Build(scene, data); }

}  // namespace Game
