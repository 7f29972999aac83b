/*
 * Describes how to build one experience pickup: the root carries the trigger and the behaviour,
 * and a child holds the two nested gems. The callback runs once per instance with its own copy of
 * the settings, so the template does not depend on the caller's object staying alive. The
 * materials are made beforehand and shared by every instance.
 */
#include "Game/Frontend/Gameplay/Exp/ExpPickupTemplate.h"

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Game/Backend/Gameplay/Configs/Scene/ExpSettings.h"
// The pickup's Construct needs these complete where it is added.
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Backend/SFX/ISoundController.h"
#include "Game/Frontend/Gameplay/Exp/ExpPool.h"
#include "Game/Frontend/Gameplay/Environment/LowPolyMeshes.h"
#include "Game/Frontend/Gameplay/Exp/ExpPickup.h"
#include "Game/Frontend/Physics/GamePhysics.h"

namespace Game {

Engine::ObjectTemplate ExpPickupTemplate::Create(const ExpSettings& settings) {
    // One material for every gem, so all of them draw in one batch.
    auto gem = Engine::Material::Create(settings.color, settings.glow, "ExpGem");
    // Swaps the two colours of the outer gem.
    auto core = Engine::Material::Create(settings.glow, settings.color, "ExpGemCore");
    return Engine::ObjectTemplate("ExpPickup", [settings, gem, core](Engine::SceneObject& root) {
        root.SetLayer(GamePhysics::PICKUP);
        // A separate child lets the gems spin and hover while the root keeps its own position and
        // rotation.
        Engine::SceneObject& look = root.GetScene().CreateObject("Look", &root.GetTransform());
        look.GetTransform().SetLocalPosition({0.0f, settings.hoverHeight, 0.0f});
        Engine::SceneObject& shell = root.GetScene().CreateObject("Gem", &look.GetTransform());
        // The diamond is 1 across and 1 tall, so a size of 0.4 gives a gem 0.3 wide and 0.4 tall.
        shell.GetTransform().SetLocalScale(Engine::Vector3(0.75f, 1.0f, 0.75f) * settings.size);
        shell.AddComponent<Engine::MeshRenderer>(LowPolyMeshes::Diamond(), gem);
        // A smaller, brighter heart turned against the shell catches the eye between its facets.
        Engine::SceneObject& heart = root.GetScene().CreateObject("Heart", &look.GetTransform());
        heart.GetTransform().SetLocalScale(Engine::Vector3(0.5f, 0.7f, 0.5f) * settings.size);
        heart.GetTransform().SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
        heart.AddComponent<Engine::MeshRenderer>(LowPolyMeshes::Diamond(), core);
        auto& trigger = root.AddComponent<Engine::SphereCollider>(settings.triggerRadius);
        // Repeats the child's height because that offset does not move the root; change both
        // together, or the sphere leaves the gem.
        trigger.SetCenter({0.0f, settings.hoverHeight, 0.0f});
        trigger.SetTrigger(true);
        // Takes this instance's own Look transform, so the child must exist first. The pickup
        // starts out of play until SetActive(true).
        root.AddComponent<ExpPickup>(settings, &look.GetTransform());
    });
}

}  // namespace Game
