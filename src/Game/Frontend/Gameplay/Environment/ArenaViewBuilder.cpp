/*
 * Creates two cameras and the sun, registering them with the palette so that a later paint reaches
 * them. Each camera gets its own rig, which frames the same field from different settings. The
 * returned pointers refer to objects owned by the scene.
 */
#include "Game/Frontend/Gameplay/Environment/ArenaViewBuilder.h"

#include <glm/geometric.hpp>

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DirectionalLight.h"
#include "Game/Backend/Gameplay/Configs/Scene/ArenaSettings.h"
#include "Game/Frontend/Gameplay/Environment/ArenaCameraRig.h"
#include "Game/Frontend/Gameplay/Environment/ArenaPalette.h"

namespace Game {

namespace {

Engine::SceneObject& BuildCamera(Engine::Scene& scene, const char* name, const ArenaCameraSettings& settings,
                                 const ArenaSettings& arena, ArenaPalette& palette) {
    Engine::SceneObject& object = scene.CreateObject(name);
    auto& camera = object.AddComponent<Engine::Camera>();
    palette.AddCamera(camera);
    // The rig keeps a reference to the arena settings, not a copy, so they must outlive it.
    object.AddComponent<ArenaCameraRig>(camera, settings, arena);
    return object;
}

}  // namespace

ArenaViewBuilder::Cameras ArenaViewBuilder::Build(Engine::Scene& scene, const ArenaSettings& arena, ArenaPalette& palette) {
    Engine::SceneObject& main = BuildCamera(scene, "Main Camera", arena.camera, arena, palette);
    main.SetTag(Engine::Camera::MAIN_TAG);
    Engine::SceneObject& alternate = BuildCamera(scene, "Top Camera", arena.alternateCamera, arena, palette);
    // Starts hidden so that one view is active at first; the main camera stays on.
    alternate.SetActive(false);

    Engine::SceneObject& sun = scene.CreateObject("Sun");
    // The configured direction may have any length except zero, which cannot be normalised.
    sun.GetTransform().SetForward(glm::normalize(arena.light.direction));
    palette.SetSun(sun.AddComponent<Engine::DirectionalLight>(Engine::Color::White(), arena.light.intensity));
    return {&main, &alternate};
}

}  // namespace Game
