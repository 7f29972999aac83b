/*
 * Assembles the arena by creating scene objects on the shared build and handing them settings from
 * its data. The palette comes first, because the view builder registers its cameras and sun with
 * it and the field builder draws with its materials. The camera pair returned by the view builder
 * is then wired into the switch handlers. Scenery and the experience pool depend on the build
 * alone, so their place in the sequence is looser.
 */
#include "Game/Frontend/Gameplay/Environment/ArenaBuilder.h"

#include <string>

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/DependencyInjection/SceneContext.h"
#include "Game/Backend/Data/GameData.h"
// Every type a placed component asks for in its Construct must be complete where it is added.
#include "Game/Backend/Gameplay/Configs/Biomes/BiomeDatabase.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Utilities/DependencyInjection/IDependencyProvider.h"
#include "Game/DependencyInjection/Gameplay/ExpPoolInstaller.h"
#include "Game/Frontend/Gameplay/Environment/ArenaFieldBuilder.h"
#include "Game/Frontend/Gameplay/Environment/ArenaPalette.h"
#include "Game/Frontend/Gameplay/Environment/ArenaViewBuilder.h"
#include "Game/Frontend/Gameplay/Environment/CameraSwitcher.h"
#include "Game/Frontend/Gameplay/Environment/EnvironmentController.h"
#include "Game/Frontend/Gameplay/Environment/EnvironmentPieces.h"
#include "Game/Frontend/Gameplay/Exp/ExpPickupTemplate.h"
#include "Game/Frontend/Gameplay/Exp/ExpPool.h"
#include "Game/Frontend/Gameplay/GameplayBuild.h"

namespace Game {

namespace {

void BuildScenery(GameplayBuild& build) {
    const ArenaSettings& arena = build.data.arena;
    Engine::SceneObject& scenery = build.scene.CreateObject("Scenery");
    scenery.GetTransform().SetPosition({0.0f, 0.0f, arena.scenery.startZ});
    // Copied because the lambda below is stored in the controller and runs when the row is laid,
    // after this function has returned; a captured local reference would dangle by then.
    const ScenerySettings layout = arena.scenery;
    // Shares the field builder's formula, so scenery keeps clear of the walls when the lane or
    // wall sizes change.
    const float innerX = ArenaFieldBuilder::SceneryInnerX(arena);
    scenery.AddComponent<EnvironmentController>(
        build.data.run.biomes, layout.scrollSpeed,
        [layout, innerX](const BiomeSettings& biome, const std::string& name) {
            return EnvironmentPieces::Template(biome, name, layout, innerX);
        });
}

void BuildCameraSwitch(GameplayBuild& build, const ArenaViewBuilder::Cameras& cameras) {
    // Two handlers, one each way, for whichever button the HUD gives them.
    Engine::SceneObject& o = build.scene.CreateObject("CameraSwitch");
    // The first handler shows the alternate camera and hides the main one, the second does the
    // reverse. Using the same handler twice running leaves the view as it was.
    o.AddComponent<CameraSwitcher>(*cameras.alternate, std::vector<Engine::SceneObject*>{cameras.main});
    o.AddComponent<CameraSwitcher>(*cameras.main, std::vector<Engine::SceneObject*>{cameras.alternate});
}

void BuildExpPool(GameplayBuild& build) {
    const ExpSettings& exp = build.data.exp;
    Engine::SceneObject& o = build.scene.CreateObject("ExpPool");
    auto& pool = o.AddComponent<ExpPool>(ExpPickupTemplate::Create(exp), exp.poolAmount, exp.spawnJitter);
    // The installer holds the link between the pool and the scene's context, so the pool has to
    // exist before this line.
    build.context.AddInstaller(build.installers.AddComponent<ExpPoolInstaller>(pool));
}

}  // namespace

void ArenaBuilder::Build(GameplayBuild& build) {
    const ArenaSettings& arena = build.data.arena;
    auto& palette = build.scene.CreateObject("ArenaPalette").AddComponent<ArenaPalette>(arena.light);
    const ArenaViewBuilder::Cameras cameras = ArenaViewBuilder::Build(build.scene, arena, palette);
    ArenaFieldBuilder::Build(build.scene, arena, palette);
    BuildScenery(build);
    BuildCameraSwitch(build, cameras);
    BuildExpPool(build);
}

}  // namespace Game
