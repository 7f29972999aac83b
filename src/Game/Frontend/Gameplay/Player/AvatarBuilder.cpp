/*
 * Assembles the player's avatar in a scene: a physics body at the root, a look made of primitive
 * shapes, an aim bone carrying the barrel and gun, and a shield bubble. Build sets the order: the
 * root and its body first, then the look and the animator, then the bone, and last the gameplay
 * components that are wired to them. Many of the shape sizes are scaled from the configured radius
 * and height. The scene creates the objects; the returned parts only point at them.
 */
#include "Game/Frontend/Gameplay/Player/AvatarBuilder.h"

#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/PhysicsMaterial.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Game/Backend/Gameplay/Configs/Player/PlayerConfig.h"
#include "Game/Frontend/Gameplay/Gun/BallTemplates.h"
#include "Game/Frontend/Gameplay/Gun/PlayerGun.h"
#include "Game/Frontend/Gameplay/Player/PlayerAvatar.h"
#include "Game/Frontend/Gameplay/Player/PlayerDamageBehaviour.h"
#include "Game/Frontend/Gameplay/Player/ShieldBubbleView.h"
#include "Game/Frontend/Physics/GamePhysics.h"

// Every type a component asks for in its Construct must be complete where it is added.
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Backend/ITimeManager.h"
#include "Game/Backend/SFX/ISoundController.h"
#include "Game/Frontend/Gameplay/UI/ICharacterViewFactory.h"
#include "Game/Utilities/DependencyInjection/IDependencyProvider.h"
#include "Game/Utilities/IInitializer.h"

namespace Game {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::PrimitiveType;
using Engine::SceneObject;
using Engine::Vector3;

// Alpha is left alone, so a translucent colour stays as translucent: factor 0.5 turns (0.8, 0.4,
// 0.2, 0.3) into (0.4, 0.2, 0.1, 0.3).
Color Darker(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

SceneObject& Piece(SceneObject& parent, const char* name, PrimitiveType shape, const std::shared_ptr<Material>& material,
                   const Vector3& position, const Vector3& scale) {
    // Position and scale are local, so a piece placed under a scaled piece is scaled by it too.
    SceneObject& o = parent.GetScene().CreateObject(name, &parent.GetTransform());
    o.GetTransform().SetLocalPosition(position);
    o.GetTransform().SetLocalScale(scale);
    o.AddComponent<Engine::MeshRenderer>(shape, material);
    return o;
}

// A chunky little gunner: capsule body with a belt, round head with two eyes looking up the lanes.
void Look(SceneObject& root, const AvatarConfig& a) {
    auto body = Material::Create(a.bodyColor, Darker(a.bodyColor, 0.18f), "AvatarBody");
    auto trim = Material::Create(Darker(a.bodyColor, 0.55f), Color::Black(), "AvatarTrim");
    auto head = Material::Create(a.headColor, Darker(a.headColor, 0.12f), "AvatarHead");
    auto eyes = Material::Create(Color::FromBytes(24, 28, 44), Color::Black(), "AvatarEyes");
    // The torso is scaled by 0.3h on a mesh 2 high, so it is 0.6h tall, and centred at 0.36h it
    // reaches from 0.06h to 0.66h.
    const float r = a.radius, h = a.height;
    // The walk, lean and fall clips in Animate refer to this object by the name "Body".
    SceneObject& look = root.GetScene().CreateObject("Body", &root.GetTransform());
    // The capsule mesh is 1 wide and 2 high.
    Piece(look, "Torso", PrimitiveType::Capsule, body, {0.0f, 0.36f * h, 0.0f}, {2.0f * r, 0.3f * h, 2.0f * r});
    Piece(look, "Belt", PrimitiveType::Cylinder, trim, {0.0f, 0.3f * h, 0.0f}, {2.05f * r, 0.04f * h, 2.05f * r});
    Piece(look, "Backpack", PrimitiveType::Cube, trim, {0.0f, 0.45f * h, -0.85f * r}, {1.1f * r, 0.3f * h, 0.5f * r});
    SceneObject& headObject = Piece(look, "Head", PrimitiveType::Sphere, head, {0.0f, 0.82f * h, 0.0f}, Vector3(1.5f * r));
    // The eyes inherit the head's scale: with a radius of 0.5 that is 0.75, so the offset 0.2
    // becomes 0.15 to each side and 0.42 becomes 0.315 forward.
    for (float side : {-1.0f, 1.0f})
        Piece(headObject, "Eye", PrimitiveType::SmallSphere, eyes, {0.2f * side, 0.08f, 0.42f}, {0.16f, 0.2f, 0.1f});
}

void Animate(SceneObject& root) {
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.AddClip(Engine::ProceduralClip::WalkBob("Speed", 0.03f, 1.1f).On("Body"));
    animator.AddClip(Engine::ProceduralClip::Lean("Direction", 10.0f).On("Body"));
    animator.AddClip(Engine::ProceduralClip::Fall("Dead").On("Body"));
    // The barrel is created later, in Gun; the name here must match the one given there.
    animator.AddClip(Engine::ProceduralClip::Recoil("Shoot", 0.08f, 0.1f).On("Barrel"));
}

PlayerGun& Gun(SceneObject& bone, const PlayerConfig& data, const BallTemplates& balls, Engine::Animator& animator) {
    const GunConfig& g = data.gun;
    auto metal = Material::Create(data.avatar.gunColor, Darker(data.avatar.gunColor, 0.25f), "AvatarGun");
    auto dark = Material::Create(Darker(data.avatar.gunColor, 0.35f), Color::Black(), "AvatarGunGrip");
    // The barrel runs from the hands to the muzzle along the bone's forward.
    SceneObject& barrel = Piece(bone, "Barrel", PrimitiveType::Cube, metal, {0.12f, 0.0f, 0.5f * g.muzzleForward},
                                {0.14f, 0.14f, g.muzzleForward});
    // Sized in barrel units: 1.2 of the barrel's 0.14 height is about 0.17.
    Piece(barrel, "Grip", PrimitiveType::Cube, dark, {0.0f, -0.9f, -0.2f}, {0.8f, 1.2f, 0.2f});
    SceneObject& gunObject = bone.GetScene().CreateObject("Gun", &bone.GetTransform());
    // The bone, not the barrel, is the gun's parent, so the barrel's stretch and recoil do not
    // move the muzzle. With muzzleForward 0.8 the barrel is 0.8 long and centred at 0.4, so it
    // ends level with the gun.
    gunObject.GetTransform().SetLocalPosition({0.0f, 0.0f, g.muzzleForward});
    gunObject.SetLayer(GamePhysics::PLAYER);
    // A trigger: a ball leaving the muzzle starts inside it, and only returning balls look for it.
    gunObject.AddComponent<Engine::SphereCollider>(g.colliderRadius).SetTrigger(true);
    // The gun keeps this pointer for its template lookups, so the ball templates must outlive it.
    const BallTemplates* templates = &balls;
    auto& gun = gunObject.AddComponent<PlayerGun>(g.bulletSpeed, g.shootingDelay,
                                                  [templates](const std::string& id) { return templates->Find(id); });
    gun.SetAnimator(&animator);
    Engine::ParticleSettings flash;
    flash.burstCount = 8;
    flash.lifetimeMin = 0.08f;
    flash.lifetimeMax = 0.16f;
    flash.speedMin = 1.5f;
    flash.speedMax = 3.0f;
    flash.startSize = 0.16f;
    flash.endSize = 0.02f;
    flash.startColor = Color::FromBytes(255, 244, 200);
    flash.endColor = Color::FromBytes(255, 190, 90, 0);
    flash.gravity = Vector3(0.0f);
    flash.spreadAngle = 35.0f;
    flash.maxParticles = 48;
    SceneObject& muzzle = bone.GetScene().CreateObject("MuzzleFlash", &gunObject.GetTransform());
    muzzle.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // up along the barrel
    gun.SetMuzzleParticle(&muzzle.AddComponent<Engine::ParticleSystem>(flash));
    return gun;
}

SceneObject& ShieldBubble(SceneObject& root, const AvatarConfig& a) {
    auto material = Material::Create(a.shieldColor, Darker(a.shieldColor, 0.6f).WithAlpha(a.shieldColor.a), "ShieldBubble");
    SceneObject& bubble = Piece(root, "ShieldBubble", PrimitiveType::Sphere, material, {0.0f, 0.5f * a.height, 0.0f},
                                Vector3(2.0f * a.shieldRadius));
    // The root and the gun are on the PLAYER layer and the bubble on its own, so layer rules can
    // tell them apart.
    bubble.SetLayer(GamePhysics::SHIELD);
    return bubble;
}

}  // namespace

AvatarBuilder::Parts AvatarBuilder::Build(Engine::Scene& scene, const PlayerConfig& data, const BallTemplates& balls,
                                          float startX, float startZ) {
    const AvatarConfig& a = data.avatar;
    SceneObject& root = scene.CreateObject("Player");
    root.SetLayer(GamePhysics::PLAYER);
    root.SetTag("Player");
    root.GetTransform().SetPosition({startX, 0.0f, startZ});
    auto& body = root.AddComponent<Engine::Rigidbody>();
    body.SetMass(a.mass);
    body.SetUseGravity(false);
    // The body slides on the floor plane only: height and rotation are frozen, so a collision
    // cannot lift or tip it, and aiming turns the bone instead.
    body.SetConstraints(Engine::RigidbodyConstraints::FreezePositionY | Engine::RigidbodyConstraints::FreezeRotation);
    auto& collider = root.AddComponent<Engine::CapsuleCollider>(a.radius, a.height);
    // Raised by half its height, the capsule stands on the root's origin: a height of 1.8 is
    // centred at 0.9.
    collider.SetCenter({0.0f, 0.5f * a.height, 0.0f});
    collider.SetMaterial({0.0f, 0.0f});

    Look(root, a);
    Animate(root);
    // Animate must have run by now, since the component is dereferenced without a check.
    auto& animator = *root.GetComponent<Engine::Animator>();

    SceneObject& bone = scene.CreateObject("AimBone", &root.GetTransform());
    bone.GetTransform().SetLocalPosition({0.0f, data.gun.muzzleHeight, 0.0f});

    Parts parts;
    parts.root = &root;
    parts.avatar = &root.AddComponent<PlayerAvatar>(a);
    parts.avatar->SetRotationBone(bone.GetTransform());
    parts.avatar->SetAnimator(&animator);
    parts.gun = &Gun(bone, data, balls, animator);
    parts.damage = &root.AddComponent<PlayerDamageBehaviour>();
    parts.damage->SetImpactDelay(data.impactDelay);
    parts.damage->SetKnockBackLimitZ(a.downMargin);
    // The bubble is built while the argument is evaluated, so it exists before the view that takes
    // it.
    root.AddComponent<ShieldBubbleView>(ShieldBubble(root, a));
    return parts;
}

}  // namespace Game
