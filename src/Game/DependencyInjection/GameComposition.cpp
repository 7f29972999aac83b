#include "Game/DependencyInjection/GameComposition.h"

#include "Engine/Core/Runtime.h"
#include "Engine/DependencyInjection/SceneContext.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Game/Backend/Data/GameData.h"
#include "Game/DependencyInjection/GameSettingsInstaller.h"
#include "Game/DependencyInjection/GlobalAssetInstaller.h"
#include "Game/DependencyInjection/ProjectInstaller.h"
#include "Game/DependencyInjection/UpdateInstaller.h"
#include "Game/Frontend/Scenes/GameScenes.h"

namespace Game {

void GameComposition::Install(Engine::Runtime& runtime, GameData& data, const std::filesystem::path& saveDirectory) {
    auto* physics = runtime.GetSystem<Engine::PhysicsWorld>();
    if (!physics) physics = &runtime.AddSystem<Engine::PhysicsWorld>();
    Engine::SceneObject& root = runtime.CreateObject("ProjectContext");
    runtime.KeepAcrossLoads(root);
    auto& context = root.AddComponent<Engine::ProjectContext>();
    context.AddInstaller(root.AddComponent<ProjectInstaller>(data.run.biomes, *physics, saveDirectory));
    context.AddInstaller(root.AddComponent<GameSettingsInstaller>());
    context.AddInstaller(root.AddComponent<UpdateInstaller>(Engine::ObjectTemplate(
        "UpdateProvider", [](Engine::SceneObject& o) { o.AddComponent<UpdateProvider>(); })));
    context.AddInstaller(std::make_shared<GlobalAssetInstaller>(data.run.metaUpgrades));
    context.Build();
    GameScenes::Register(runtime, data);
}

}  // namespace Game
