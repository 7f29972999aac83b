#include "Game/Frontend/Gameplay/GameplayScene.h"

#include <memory>

#include "Engine/Core/Scene.h"
#include "Engine/DependencyInjection/SceneContext.h"
#include "Game/Backend/Data/GameData.h"
#include "Game/DependencyInjection/Gameplay/GameplayAssetInstaller.h"
#include "Game/DependencyInjection/Gameplay/GameplayInstaller.h"
#include "Game/DependencyInjection/Gameplay/VfxPoolsInstaller.h"
#include "Game/Frontend/Gameplay/DebugTools/GameplayDebugBuilder.h"
#include "Game/Frontend/Gameplay/Enemies/EnemiesBuilder.h"
#include "Game/Frontend/Gameplay/Environment/ArenaBuilder.h"
#include "Game/Frontend/Gameplay/GameplayBuild.h"
#include "Game/Frontend/Gameplay/GameplayInitializer.h"
#include "Game/Frontend/Gameplay/Player/PlayerBuilder.h"
#include "Game/Frontend/Gameplay/UI/GameOver/GameOverBuilder.h"
#include "Game/Frontend/Gameplay/UI/HudBuilder.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/LevelUpBuilder.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPoolManager.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPoolsBuilder.h"
#include "Game/Frontend/Tutorials/TutorialBuilder.h"

namespace Game {

void GameplayScene::Build(Engine::Scene& scene, GameData& data) {
    // Escape is kept for the pause panel; the window's close button still quits.
    scene.SetQuitsOnEscape(false);
    auto& initializer = scene.CreateObject("GameplayInitializer").AddComponent<GameplayInitializer>();
    Engine::SceneObject& contextObject = scene.CreateObject("SceneContext");
    auto& context = contextObject.AddComponent<Engine::SceneContext>();
    context.AddInstaller(contextObject.AddComponent<GameplayInstaller>(initializer));
    context.AddInstaller(std::make_shared<GameplayAssetInstaller>(data.run.levels, data.player.balls,
                                                                  data.player.experience, data.player.perks));

    GameplayBuild build{scene, data, context, contextObject};
    // Order matters only where one area places what another refers to: the arena's camera and
    // lanes first, the HUD last, over everything.
    ArenaBuilder::Build(build);
    // The particle pools serve every area that hits or dies.
    VfxPoolManager& vfx = VfxPoolsBuilder::Build(scene, data.vfx);
    context.AddInstaller(contextObject.AddComponent<VfxPoolsInstaller>(vfx));
    EnemiesBuilder::Build(build);
    PlayerBuilder::Build(build);
    HudBuilder::Build(build);
    LevelUpBuilder::Build(build);
    GameOverBuilder::Build(build);
    // After every area: steps find the objects they act on by name.
    TutorialBuilder::Build(build);
    GameplayDebugBuilder::Build(build);
}

}  // namespace Game
