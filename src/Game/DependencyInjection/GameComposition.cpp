/*
 * Assembles the game at start-up on top of an engine runtime. It makes sure there is a physics
 * world, prepares the sounds, then builds the project-wide container from four installers and
 * registers the scenes last. The installers take references into the loaded game data, which is
 * why that data has to stay alive.
 */
#include "Game/DependencyInjection/GameComposition.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/SoundSynth.h"
#include "Engine/Core/Runtime.h"
#include "Engine/DependencyInjection/SceneContext.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Game/Backend/Data/GameData.h"
#include "Game/DependencyInjection/GameSettingsInstaller.h"
#include "Game/DependencyInjection/GlobalAssetInstaller.h"
#include "Game/DependencyInjection/ProjectInstaller.h"
#include "Game/DependencyInjection/UpdateInstaller.h"
#include "Game/Frontend/SFX/SoundControllerTemplate.h"
#include "Game/Frontend/SFX/SoundLibrary.h"
#include "Game/Frontend/Scenes/GameScenes.h"

namespace Game {

void GameComposition::Install(Engine::Runtime& runtime, GameData& data, const std::filesystem::path& saveDirectory) {
    auto* physics = runtime.GetSystem<Engine::PhysicsWorld>();
    // Reuses a physics world the runtime already has, so a second one is not added beside it.
    if (!physics) physics = &runtime.AddSystem<Engine::PhysicsWorld>();
    // Every clip is rendered here, once, at the device's rate so playback never resamples.
    auto* audio = runtime.GetSystem<Engine::AudioSystem>();
    // Without an audio system the clips are still made, at the synth's default rate.
    auto sounds = std::make_shared<const SoundLibrary>(
        data.sounds, audio ? audio->OutputRate() : Engine::SoundSynth::DEFAULT_SAMPLE_RATE);
    Engine::SceneObject& root = runtime.CreateObject("ProjectContext");
    // Without this the project container would go with the first scene change.
    runtime.KeepAcrossLoads(root);
    auto& context = root.AddComponent<Engine::ProjectContext>();
    context.AddInstaller(root.AddComponent<ProjectInstaller>(data.run.biomes, *physics, saveDirectory,
                                                            SoundControllerTemplate::Controller(sounds)));
    context.AddInstaller(root.AddComponent<GameSettingsInstaller>());
    context.AddInstaller(root.AddComponent<UpdateInstaller>(Engine::ObjectTemplate(
        "UpdateProvider", [](Engine::SceneObject& o) { o.AddComponent<UpdateProvider>(); })));
    // This installer is not a component, so no scene object owns it and it is passed as a shared
    // pointer.
    context.AddInstaller(std::make_shared<GlobalAssetInstaller>(data.run.metaUpgrades));
    // Comes after the last AddInstaller, so the container is built from the bindings of all four.
    context.Build();
    GameScenes::Register(runtime, data);
}

}  // namespace Game
