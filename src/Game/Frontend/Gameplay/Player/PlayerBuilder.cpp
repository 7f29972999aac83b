/*
 * Assembles the player in dependency order: effects, then the ball templates that refer to them,
 * then the avatar with its gun. The trajectory and the input widgets come after, since they need
 * the gun and the avatar that AvatarBuilder returns. Last, an installer is registered with the
 * scene context, carrying the damage behaviour and the avatar.
 */
#include "Game/Frontend/Gameplay/Player/PlayerBuilder.h"

#include <memory>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/DependencyInjection/SceneContext.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Backend/Data/GameData.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/EffectDatabase.h"
#include "Game/DependencyInjection/Gameplay/PlayerComponentsInstaller.h"
#include "Game/Frontend/Gameplay/Aim/TrajectoryBuilder.h"
#include "Game/Frontend/Gameplay/GameplayBuild.h"
#include "Game/Frontend/Gameplay/Gun/BallTemplates.h"
#include "Game/Frontend/Gameplay/Gun/PlayerGun.h"
#include "Game/Frontend/Gameplay/Player/AvatarBuilder.h"
#include "Game/Frontend/Gameplay/Player/PlayerInputBuilder.h"

namespace Game {

void PlayerBuilder::Build(GameplayBuild& build) {
    Engine::Scene& scene = build.scene;
    const PlayerConfig& data = build.data.playerScene;
    // The running hit effects and the ball templates live as long as the scene.
    auto effects = std::make_shared<EffectDatabase>(build.data.player.hitEffects);
    auto balls = std::make_shared<BallTemplates>(build.data.player.balls, *effects, data.balls);
    // Both are handed to the scene because the local pointers end with this method, while the
    // templates were built from a reference to the effects.
    scene.KeepAlive(effects);
    scene.KeepAlive(balls);

    const ArenaSettings& arena = build.data.arena;
    AvatarBuilder::Parts player = AvatarBuilder::Build(scene, data, *balls, arena.playerStartX, arena.playerStartZ);
    // A runtime without a physics world gets no trajectory; the rest of the player is still built.
    if (auto* physics = scene.GetRuntime().GetSystem<Engine::PhysicsWorld>())
        TrajectoryBuilder::Build(player.gun->GetTransform(), build.data.input.trajectory, *physics);
    PlayerInputBuilder::Build(scene, build.data.input, data, *player.avatar, scene.FindComponent<Engine::Camera>(true));

    build.context.AddInstaller(build.installers.AddComponent<PlayerComponentsInstaller>(*player.damage, *player.avatar));
}

}  // namespace Game
