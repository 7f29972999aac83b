/*
 * Turns each ball kind's configuration into an object template that can build any number of
 * identical balls. The constructor prepares what balls of one template share (hit effects,
 * material, trail settings) once per template id and stores it inside a build function. When run,
 * that function adds the body and collider, then the look and trail, and last the Bullet or
 * GhostBullet component that drives them. Find hands the finished templates out by id.
 */
#include "Game/Frontend/Gameplay/Gun/BallTemplates.h"

#include <memory>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/PhysicsMaterial.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/EffectDatabase.h"
#include "Game/Backend/Gameplay/Configs/Player/PlayerConfig.h"
#include "Game/DependencyInjection/Config/BallDatabase.h"
#include "Game/Frontend/Gameplay/Gun/Bullet.h"
#include "Game/Frontend/Gameplay/Gun/GhostBullet.h"
#include "Game/Frontend/Gameplay/Gun/GhostBulletTrigger.h"
#include "Game/Frontend/Physics/GamePhysics.h"

// Every type a component asks for in its Construct must be complete where it is added.
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/Gameplay/Vfx/IVfxPlayer.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Backend/SFX/ISoundController.h"

namespace Game {
namespace {

// A null descriptor, or one the database has no effect for, is dropped here, so Bullet can run
// through hitEffects without null checks. The pointers are not owned: the effects must outlive
// every ball built from these settings.
Bullet::Settings SettingsOf(const BallDescriptor& ball, const EffectDatabase& effects) {
    Bullet::Settings settings;
    for (const HitEffectDescriptor* descriptor : ball.HitEffects())
        if (const BaseEffect* effect = descriptor ? effects.For(*descriptor) : nullptr) settings.hitEffects.push_back(effect);
    settings.sfxType = ball.SfxType();
    settings.returnSpeed = ball.ReturnSpeed();
    settings.hitsToSpeedup = ball.HitsToSpeedup();
    settings.speedupMultiplier = ball.SpeedupMultiplier();
    return settings;
}

// Bullet looks up this Rigidbody and collider in OnCreate and steers the ball through them.
// Without gravity or drag, and with a bouncy material, flight does not wear the speed down;
// continuous detection keeps a fast ball from passing through a thin collider between two steps.
void Body(Engine::SceneObject& root, float radius) {
    auto& body = root.AddComponent<Engine::Rigidbody>();
    body.SetMass(1.0f);
    body.SetUseGravity(false);
    body.SetDrag(0.0f);
    body.SetAngularDrag(0.0f);
    // Balls fly level: no height change, no spin.
    body.SetConstraints(Engine::RigidbodyConstraints::FreezePositionY | Engine::RigidbodyConstraints::FreezeRotation);
    body.SetCollisionDetection(Engine::CollisionDetection::Continuous);
    root.AddComponent<Engine::SphereCollider>(radius).SetMaterial(Engine::PhysicsMaterial::Bouncy());
}

}  // namespace

BallTemplates::BallTemplates(const BallDatabase& balls, const EffectDatabase& effects, const BallLookConfig& look) {
    for (const auto& owned : balls.Balls()) {
        const BallDescriptor& ball = *owned;
        // The first kind listed under an id decides its colour, trail and effects for all the
        // kinds sharing it.
        if (_templates.count(ball.TemplateId())) continue;  // kinds may share one template
        auto settings = SettingsOf(ball, effects);
        auto material = Engine::Material::Create(ball.Color(), ball.Color(), "Ball " + ball.ID());
        Engine::TrailSettings trail;
        trail.time = look.trailTime;
        trail.startWidth = look.trailWidth;
        trail.startColor = ball.TrailColor();
        trail.endColor = ball.TrailColor().WithAlpha(0.0f);
        const float radius = look.radius;
        const float triggerRadius = look.ghostTriggerRadius;
        const bool ghost = ball.IsGhost();
        // Captures by value because the build function runs after this constructor's locals are
        // gone; a reference to them would dangle.
        _templates.emplace(ball.TemplateId(), Engine::ObjectTemplate(ball.TemplateId(), [=](Engine::SceneObject& root) {
            root.SetLayer(ghost ? GamePhysics::GHOST_BALL : GamePhysics::BALL);
            Body(root, radius);
            Engine::SceneObject& lookObject = root.GetScene().CreateObject("Look", &root.GetTransform());
            // The collider takes a radius, the look a diameter: a radius of 0.25 gives a scale of
            // 0.5.
            lookObject.GetTransform().SetLocalScale(Engine::Vector3(2.0f * radius));
            lookObject.AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::SmallSphere, material);
            root.AddComponent<Engine::TrailRenderer>(trail);
            if (!ghost) {
                root.AddComponent<Bullet>(settings);
                return;
            }
            auto& bullet = root.AddComponent<GhostBullet>(settings);
            // The trigger needs an object of its own because a layer belongs to a whole object,
            // and the root is already on the ghost layer.
            Engine::SceneObject& trigger = root.GetScene().CreateObject("EnemyTrigger", &root.GetTransform());
            trigger.SetLayer(GamePhysics::BALL);
            trigger.AddComponent<Engine::SphereCollider>(triggerRadius).SetTrigger(true);
            trigger.AddComponent<GhostBulletTrigger>(bullet);
        }));
    }
}

const Engine::ObjectTemplate* BallTemplates::Find(const std::string& templateId) const {
    auto it = _templates.find(templateId);
    return it == _templates.end() ? nullptr : &it->second;
}

}  // namespace Game
