/*
 * Creates the shot preview object as a child of the muzzle and gives its view a dot recipe, a
 * layer mask and the physics queries. The dots themselves are not made here; the view instantiates
 * them from the recipe in its OnFirstFrame.
 */
#include "Game/Frontend/Gameplay/Aim/TrajectoryBuilder.h"

#include <cstdint>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Game/Backend/Gameplay/Configs/Input/InputConfig.h"
#include "Game/Frontend/Gameplay/Aim/ShootingTrajectoryView.h"
#include "Game/Frontend/Gameplay/Joysticks/InputWidgetStyle.h"

namespace Game {
namespace {

std::uint32_t LayerMask(const TrajectoryConfig& data) {
    std::uint32_t mask = 0;
    for (const std::string& name : data.layers) {
        const int layer = Engine::Layers::NameToLayer(name);
        if (layer < 0) {
            Engine::Log::Error("[Trajectory] Unknown layer {}", name);
            continue;
        }
        // Layers 3 and 8 give 8 + 256 = 264. Layer numbers must stay below 32 for the shift to be
        // defined.
        mask |= 1u << static_cast<unsigned>(layer);
    }
    return mask;
}

}  // namespace

ShootingTrajectoryView& TrajectoryBuilder::Build(Engine::Transform& muzzle, const TrajectoryConfig& data,
                                                 const Engine::IPhysicsQueries& physics) {
    Engine::SceneObject& o = muzzle.Object().GetScene().CreateObject("ShootingTrajectory", &muzzle);
    // One shared material: every dot draws in one batch.
    auto material = Engine::Material::Create(InputWidgetStyle::DOT, Engine::Color::Black(), "TrajectoryDot");
    material->SetUnlit(true);
    // A copy for the recipe, which makes dots after Build has returned and so cannot hold
    // references to locals.
    const float size = data.dotSize;
    // A flattened sphere: round from the slanted camera whatever the dot's rotation.
    Engine::ObjectTemplate dot("TrajectoryDot", [material, size](Engine::SceneObject& root) {
        // Thin along local z, which the view's 90 degree tilt turns upright: size 0.2 gives a
        // thickness of 0.07.
        root.GetTransform().SetLocalScale({size, size, size * 0.35f});
        root.AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::TinySphere, material);
    });
    return o.AddComponent<ShootingTrajectoryView>(std::move(dot), data, LayerMask(data), physics);
}

}  // namespace Game
