/*
 * Turns enemy and projectile data into object templates built from primitive shapes. Enemy and
 * Projectile prepare what instances share, such as materials and looks, and capture it in a lambda
 * that assembles a fresh object for each instance. For an enemy, a shape function chosen by
 * template name adds the visible parts and records in a Built the renderers to flash and the
 * collider size; Tower adds the aiming parts for types that shoot. The lambda then creates the
 * components, gathers them in Enemy::Parts and hands them to the Enemy component.
 */
#include "Game/Frontend/Gameplay/Enemies/EnemyTemplates.h"

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/PrimitiveMesh.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Game/Backend/Gameplay/Configs/Enemies/AttackDatabase.h"
#include "Game/Backend/Gameplay/Configs/Enemies/EnemyDescriptor.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/EffectDatabase.h"
#include "Game/Backend/Gameplay/Configs/Statuses/StatusDescriptor.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/DashAndAttack.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/Projectile.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/ProjectileAttack.h"
#include "Game/Frontend/Gameplay/Enemies/Enemy.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyVisual.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyWobbling.h"
#include "Game/Frontend/Gameplay/Exp/ExpLootSpawner.h"
#include "Game/Frontend/Gameplay/Exp/ExpPool.h"
#include "Game/Frontend/Gameplay/UI/StatusView.h"
#include "Game/Frontend/Physics/GamePhysics.h"

// Every type a component asks for in its Construct must be complete where it is added.
#include "Engine/Core/Scene.h"
#include "Engine/Physics/IPhysicsQueries.h"
#include "Game/Backend/Gameplay/Enemies/EnemyLayerMask.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Backend/SFX/ISoundController.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/ProjectilePoolsManager.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyPoolSpawner.h"
#include "Game/Frontend/Gameplay/Player/PlayerDamageBehaviour.h"
#include "Game/Frontend/Gameplay/UI/FloatingText/IFloatingTextManager.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPoolManager.h"
#include "Game/Utilities/DependencyInjection/IDependencyProvider.h"

namespace Game {
namespace {

using Engine::Color;
using Engine::MeshRenderer;
using Engine::PrimitiveType;
using Engine::SceneObject;
using Engine::Vector3;
using MaterialPtr = std::shared_ptr<Engine::Material>;

Color ColourOf(const Engine::Vector4& c) { return {c.x, c.y, c.z, c.w}; }
// Alpha is kept, so Scaled(c, 0.6f) darkens a colour without making it see-through.
Color Scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The materials of one template, made once and shared by all its instances (one draw batch).
struct Palette {
    MaterialPtr body, accent, dark, eyes, pupil, glow, mark, ice;

    explicit Palette(const EnemySceneSettings::EnemyLook& look) {
        const Color bodyColour = ColourOf(look.body);
        const Color accentColour = ColourOf(look.accent);
        // The second colour is the body colour at 12%: a channel of 0.5 gives 0.06.
        body = Engine::Material::Create(bodyColour, Scaled(bodyColour, 0.12f));
        accent = Engine::Material::Create(accentColour);
        dark = Engine::Material::Create(Scaled(accentColour, 0.6f));
        eyes = Engine::Material::Create(Color::White(), Color{0.35f, 0.35f, 0.35f, 1.0f});
        pupil = Engine::Material::Create(Color{0.05f, 0.05f, 0.07f, 1.0f});
        glow = Engine::Material::Create(Color{1.0f, 0.85f, 0.3f, 1.0f}, Color{1.0f, 0.7f, 0.15f, 1.0f});
        mark = Engine::Material::Create(Color{1.0f, 0.15f, 0.1f, 1.0f}, Color{0.9f, 0.1f, 0.05f, 1.0f});
        // Unlit, so the warning keeps its red whatever light falls on the lane.
        mark->SetUnlit(true);
        ice = Engine::Material::Create(Color{0.6f, 0.9f, 1.0f, 1.0f}, Color{0.3f, 0.6f, 0.8f, 1.0f});
    }
};

// One primitive part under `parent`; body parts are listed so the whole silhouette flashes.
MeshRenderer& Part(SceneObject& parent, const char* name, PrimitiveType shape, const MaterialPtr& material, Vector3 at,
                   Vector3 scale, Vector3 euler = Vector3(0.0f), std::vector<MeshRenderer*>* flashing = nullptr) {
    // The transform values below are local to the parent, so a part follows whatever moves, turns
    // or squashes it.
    SceneObject& o = parent.GetScene().CreateObject(name, &parent.GetTransform());
    o.GetTransform().SetLocalPosition(at);
    o.GetTransform().SetLocalEulerAngles(euler);
    o.GetTransform().SetLocalScale(scale);
    auto& renderer = o.AddComponent<MeshRenderer>(shape, material);
    // Parts made without a list, such as eyes, the spark and the warning mark, stay out of the hit
    // flash.
    if (flashing) flashing->push_back(&renderer);
    return renderer;
}

// Two eyes on the front (-z, toward the player and the camera).
void Eyes(SceneObject& parent, const Palette& p, float y, float spread, float z, float size) {
    // The sign mirrors the pair: a spread of 0.17 puts the eyes at x = -0.17 and x = 0.17.
    for (float side : {-1.0f, 1.0f}) {
        Part(parent, "Eye", PrimitiveType::SmallSphere, p.eyes, {side * spread, y, z}, Vector3(size));
        // The pupil's centre lies 0.45 of the eye's size further forward, just inside the eye's
        // surface at 0.5, so the half-size ball shows in front. For size 0.2 the shift is 0.09.
        Part(parent, "Pupil", PrimitiveType::TinySphere, p.pupil, {side * spread, y, z - 0.45f * size}, Vector3(0.5f * size));
    }
}

// What the shape functions leave for the later steps of the template. The tower and muzzle stay
// null for an enemy that does not shoot, and each shape replaces the default collider size of 1.
struct Built {
    std::vector<MeshRenderer*> flashing;
    Engine::Transform* tower = nullptr;
    Engine::Transform* muzzle = nullptr;
    Vector3 colliderSize{1.0f};
};

void Kamikaze(SceneObject& shape, const Palette& p, float s, Built& b) {
    // With its centre at half its height the ball rests on y = 0: for s = 2 it spans 0 to 2.
    Part(shape, "Bomb", PrimitiveType::Sphere, p.body, {0, 0.5f * s, 0}, Vector3(s), {}, &b.flashing);
    // Slightly wider than the ball, 1.02 against 1.0, so the band stands out of its surface
    // instead of being hidden inside.
    Part(shape, "Band", PrimitiveType::Cylinder, p.accent, {0, 0.5f * s, 0}, {1.02f * s, 0.06f * s, 1.02f * s}, {}, &b.flashing);
    Part(shape, "Cap", PrimitiveType::Cylinder, p.accent, {0, 1.0f * s, 0}, {0.3f * s, 0.06f * s, 0.3f * s}, {}, &b.flashing);
    Part(shape, "Fuse", PrimitiveType::Cylinder, p.dark, {0.06f * s, 1.14f * s, 0}, {0.07f * s, 0.12f * s, 0.07f * s},
         {0, 0, -20}, &b.flashing);
    Part(shape, "Spark", PrimitiveType::TinySphere, p.glow, {0.12f * s, 1.3f * s, 0}, Vector3(0.16f * s));
    Eyes(shape, p, 0.6f * s, 0.17f * s, -0.42f * s, 0.2f * s);
    // The box is s high and stands on the ground, so the fuse and spark above the ball lie outside
    // it.
    b.colliderSize = {0.9f * s, s, 0.9f * s};
}

void Brute(SceneObject& shape, const Palette& p, float s, Built& b) {
    Part(shape, "Body", PrimitiveType::Cube, p.body, {0, 0.45f * s, 0}, {1.2f * s, 0.8f * s, 0.8f * s}, {}, &b.flashing);
    Part(shape, "Brow", PrimitiveType::Cube, p.accent, {0, 0.78f * s, -0.38f * s}, {0.9f * s, 0.1f * s, 0.1f * s}, {},
         &b.flashing);
    for (float side : {-1.0f, 1.0f}) {
        // The tilt has the opposite sign to the side, -25 degrees at positive x and 25 at negative
        // x, so both horns lean outward.
        Part(shape, "Horn", PrimitiveType::Cylinder, p.eyes, {side * 0.45f * s, 0.98f * s, 0}, {0.12f * s, 0.18f * s, 0.12f * s},
             {0, 0, -side * 25.0f}, &b.flashing);
        Part(shape, "Fist", PrimitiveType::Cube, p.accent, {side * 0.72f * s, 0.3f * s, -0.25f * s}, Vector3(0.32f * s), {},
             &b.flashing);
    }
    // The body is 0.8 * s deep, which puts its front face at z = -0.4 * s; eyes centred there
    // stick half out of it.
    Eyes(shape, p, 0.58f * s, 0.22f * s, -0.4f * s, 0.18f * s);
    b.colliderSize = {1.2f * s, 0.9f * s, 0.8f * s};
}

// A turning tower with a barrel along its forward, so LookAt aims the barrel.
void Tower(SceneObject& root, const Palette& p, float s, float y, float size, Built& b) {
    SceneObject& tower = root.GetScene().CreateObject("Tower", &root.GetTransform());
    tower.GetTransform().SetLocalPosition({0, y, 0});
    tower.GetTransform().SetLocalEulerAngles({0, 180, 0});  // facing the player's end of the lane
    Part(tower, "Turret", PrimitiveType::Cube, p.body, {0, 0, 0}, {0.55f * size * s, 0.35f * size * s, 0.6f * size * s}, {},
         &b.flashing);
    // A cylinder stands along y, so the 90 degree turn about x lays the barrel along the tower's z
    // axis.
    Part(tower, "Barrel", PrimitiveType::Cylinder, p.dark, {0, 0.02f * s, 0.5f * size * s},
         {0.14f * size * s, 0.3f * size * s, 0.14f * size * s}, {90, 0, 0}, &b.flashing);
    Eyes(tower, p, 0.05f * s, 0.14f * size * s, -0.31f * size * s, 0.12f * s);
    SceneObject& muzzle = root.GetScene().CreateObject("Muzzle", &tower.GetTransform());
    // A child of the tower, so it turns with the barrel. It lies well past the barrel's centre at
    // 0.5 * size * s: for s = 1 and size 1.3 the muzzle is at z = 1.43 and the barrel's centre at
    // 0.65.
    muzzle.GetTransform().SetLocalPosition({0, 0.02f * s, 1.1f * size * s});
    b.tower = &tower.GetTransform();
    b.muzzle = &muzzle.GetTransform();
}

// Makes just the foot of the gun. The turning part is added by Tower when the type has a
// projectile attack.
void Turret(SceneObject& shape, const Palette& p, float s, Built& b) {
    Part(shape, "Base", PrimitiveType::Cylinder, p.body, {0, 0.2f * s, 0}, {0.95f * s, 0.2f * s, 0.95f * s}, {}, &b.flashing);
    Part(shape, "Skirt", PrimitiveType::Cylinder, p.accent, {0, 0.05f * s, 0}, {1.05f * s, 0.05f * s, 1.05f * s}, {},
         &b.flashing);
    Part(shape, "Neck", PrimitiveType::Cylinder, p.dark, {0, 0.48f * s, 0}, {0.3f * s, 0.1f * s, 0.3f * s}, {}, &b.flashing);
    b.colliderSize = {0.95f * s, 0.9f * s, 0.95f * s};
}

void Juggernaut(SceneObject& shape, const Palette& p, float s, Built& b) {
    Part(shape, "Hull", PrimitiveType::Cube, p.body, {0, 0.45f * s, 0}, {1.0f * s, 0.75f * s, 0.9f * s}, {}, &b.flashing);
    // The plate spans z from -0.5 * s to -0.44 * s and the hull's front is at -0.45 * s, so the
    // two overlap by 0.01 * s and show no gap.
    Part(shape, "Plate", PrimitiveType::Cube, p.accent, {0, 0.45f * s, -0.47f * s}, {0.8f * s, 0.5f * s, 0.06f * s}, {},
         &b.flashing);
    for (float side : {-1.0f, 1.0f}) {
        Part(shape, "Shoulder", PrimitiveType::Cube, p.accent, {side * 0.55f * s, 0.75f * s, 0}, {0.3f * s, 0.25f * s, 0.7f * s},
             {0, 0, side * 12.0f}, &b.flashing);
        // The tracks are 1.0 * s long against the hull's 0.9 * s, so they show 0.05 * s at each
        // end.
        Part(shape, "Track", PrimitiveType::Cube, p.dark, {side * 0.5f * s, 0.1f * s, 0}, {0.22f * s, 0.2f * s, 1.0f * s}, {},
             &b.flashing);
    }
    // A glowing visor instead of round eyes.
    Part(shape, "Visor", PrimitiveType::Cube, p.glow, {0, 0.62f * s, -0.5f * s}, {0.5f * s, 0.08f * s, 0.04f * s});
    b.colliderSize = {1.1f * s, 0.9f * s, 0.95f * s};
}

// A red ring with an exclamation mark over the enemy: the warning before a dash.
Engine::Transform& WarningMark(SceneObject& root, const Palette& p, float height) {
    // Hangs on the root and not on Body, so the mark does not follow the body when it jumps.
    SceneObject& mark = root.GetScene().CreateObject("WarningMark", &root.GetTransform());
    mark.GetTransform().SetLocalPosition({0, height, 0});
    Part(mark, "Ring", PrimitiveType::Cylinder, p.mark, {0, 0, 0}, {0.9f, 0.02f, 0.9f});
    Part(mark, "Bar", PrimitiveType::Cube, p.mark, {0, 0.42f, 0}, {0.12f, 0.42f, 0.12f});
    Part(mark, "Dot", PrimitiveType::TinySphere, p.mark, {0, 0.1f, 0}, Vector3(0.14f));
    // At scale 0 the mark cannot be seen. Its transform goes to DashAndAttack through
    // SetActivationMark, and it stays hidden until the scale is raised.
    mark.GetTransform().SetLocalScale(Vector3(0.0f));
    return mark.GetTransform();
}

// A small ice crystal over a frozen enemy (the status marker, made on its first freeze).
Engine::ObjectTemplate FrozenMarker(const MaterialPtr& ice) {
    // The material pointer is captured by value, so the markers share one ice material and keep it
    // alive.
    return Engine::ObjectTemplate("FrozenMarker", [ice](SceneObject& root) {
        Part(root, "Crystal", PrimitiveType::Cube, ice, {0, 0, 0}, {0.22f, 0.36f, 0.22f}, {0, 45, 0});
        // The two shards mirror each other in x and in their tilt about z.
        Part(root, "Shard", PrimitiveType::Cube, ice, {0.2f, -0.08f, 0}, {0.12f, 0.2f, 0.12f}, {0, 45, 25});
        Part(root, "Shard", PrimitiveType::Cube, ice, {-0.2f, -0.08f, 0}, {0.12f, 0.2f, 0.12f}, {0, 45, -25});
    });
}

}  // namespace

std::shared_ptr<Engine::Material> EnemyTemplates::Highlight(const EnemySceneSettings::HitFlash& flash) {
    const Color c = ColourOf(flash.color);
    // The second colour is the flash colour at 80%, with its alpha kept: a channel of 1.0 gives
    // 0.8.
    return Engine::Material::Create(c, Scaled(c, 0.8f), "EnemyHighlight");
}

Engine::ObjectTemplate EnemyTemplates::Enemy(const EnemyDescriptor& descriptor, const EnemySceneSettings& settings,
                                             const AttackDatabase& attacks, const EffectDatabase& effects,
                                             std::shared_ptr<Engine::Material> highlight,
                                             const StatusDescriptor* frozen) {
    const EnemySceneSettings::EnemyLook* found = settings.FindEnemyLook(descriptor.Template());
    // Taken as a copy, with defaults when the template has no look, so the lambda does not depend
    // on the settings staying alive.
    const EnemySceneSettings::EnemyLook look = found ? *found : EnemySceneSettings::EnemyLook{};
    // Made here and not in the lambda, where each instance would get materials of its own.
    auto palette = std::make_shared<Palette>(look);
    const std::string name = descriptor.Template();
    // The descriptor and both databases are captured as pointers and read again for each instance,
    // so they must outlive the template.
    const EnemyDescriptor* type = &descriptor;
    const AttackDatabase* attackDb = &attacks;
    const EffectDatabase* effectDb = &effects;
    const EnemySceneSettings::Wobble wobble = settings.wobble;
    const float flashDuration = settings.hitFlash.duration;
    return Engine::ObjectTemplate(name, [=](SceneObject& root) {
        const float s = look.size;
        root.SetLayer(GamePhysics::ENEMY);
        // Kinematic, because Enemy writes the position from its model and physics forces must not
        // move it.
        root.AddComponent<Engine::Rigidbody>(Engine::BodyType::Kinematic);

        // Body (jumps in a dash, reset on reuse) > Shape (squashes in the wobble) > parts.
        SceneObject& body = root.GetScene().CreateObject("Body", &root.GetTransform());
        SceneObject& shape = root.GetScene().CreateObject("Shape", &body.GetTransform());
        Built built;
        bool shoots = false;
        // One projectile attack among the type's attacks is enough to need a tower.
        for (const auto& attack : type->Attacks()) shoots |= attack.kind == EnemyAttackKind::ProjectileAttack;
        // Chosen by template name; a name without a case here gets the turret foot.
        if (name == "enemy_kamikaze") Kamikaze(shape, *palette, s, built);
        else if (name == "enemy_brute") Brute(shape, *palette, s, built);
        else if (name == "enemy_juggernaut") Juggernaut(shape, *palette, s, built);
        else Turret(shape, *palette, s, built);
        if (shoots) {
            const bool heavy = name == "enemy_juggernaut";
            // Hung on Body and not on Shape, so the wobble's squash does not distort the tower or
            // shift its muzzle. For the juggernaut the turret's underside is at 1.0 - 0.5 * 0.35 *
            // 1.3 = 0.77 times s, below the hull's top at 0.825 * s, so it sits in the hull
            // without a gap.
            Tower(body, *palette, s, heavy ? 1.0f * s : 0.68f * s, heavy ? 1.3f : 1.0f, built);
        }
        auto& collider = root.AddComponent<Engine::BoxCollider>(built.colliderSize);
        // Raised by half its height, so the box stands on the object's origin: a height of 0.9
        // gives a centre at 0.45.
        collider.SetCenter({0, 0.5f * built.colliderSize.y, 0});

        auto& visual = root.AddComponent<EnemyVisual>();
        visual.Setup(built.flashing, highlight, flashDuration);
        root.AddComponent<EnemyWobbling>().Setup(&shape.GetTransform(), wobble.force, wobble.speed);
        auto& loot = root.AddComponent<ExpLootSpawner>();
        SceneObject& statusHolder = root.GetScene().CreateObject("Status", &root.GetTransform());
        // The height grows with the enemy and keeps a fixed margin: 1.8 for size 1, 3.3 for size
        // 2.
        statusHolder.GetTransform().SetLocalPosition({0, 1.5f * s + 0.3f, 0});
        auto& status = statusHolder.AddComponent<StatusView>();
        if (frozen) status.Setup(*frozen, FrozenMarker(palette->ice));

        Engine::Transform* mark = nullptr;
        Enemy::Parts parts;
        for (const auto& attack : type->Attacks()) {
            if (attack.kind == EnemyAttackKind::DashAndAttack) {
                auto& dash = root.AddComponent<DashAndAttack>();
                // Made with the first dash attack and shared by later ones, so an enemy has at
                // most one mark.
                if (!mark) mark = &WarningMark(root, *palette, 1.4f * s + 0.5f);
                dash.SetActivationMark(mark);
                // Body is a child of the root, so moving it leaves the root's collider and lane
                // position where they are.
                dash.Setup(attack.killWallJumpPower, attack.explosionThresholdToDealDmg, &body.GetTransform(), &collider);
                parts.attacks.push_back(&dash);
            } else {
                auto& shot = root.AddComponent<ProjectileAttack>();
                // For a ProjectileAttack the shoots flag was set above, so Tower has already
                // filled in the muzzle and tower.
                shot.Setup(attackDb->FindById(attack.attackDescriptor), built.muzzle, built.tower, attack.minShootDelay,
                           attack.maxShootDelay);
                parts.attacks.push_back(&shot);
            }
        }
        parts.visual = &visual;
        parts.statusViews = {&status};
        parts.visualExplosionTransform = &body.GetTransform();
        // Ids that the database does not know are left out, so the list holds no null and
        // Enemy::Die can run each entry unchecked.
        for (const auto& id : type->DeathEffects())
            if (const BaseEffect* effect = effectDb->FindById(id)) parts.deathEffects.push_back(effect);
        parts.expLootSpawner = &loot;
        // Names that do not parse fall back to the same values that Parts starts with: no particle
        // type and the common death sound.
        parts.deathVfx = ParseVfxType(type->DeathVfx()).value_or(VFXType::none);
        parts.deathSound = ParseSoundType(type->DeathSound()).value_or(SoundType::EnemyDeath);
        parts.collider = &collider;
        // Inside EnemyTemplates the plain name Enemy means this function, so the class needs its
        // namespace here. Enemy::Parts above works without it, because lookup before :: ignores
        // functions.
        root.AddComponent<Game::Enemy>().Setup(std::move(parts));
    });
}

Engine::ObjectTemplate EnemyTemplates::Projectile(const std::string& name, const EnemySceneSettings::ProjectileLook& look,
                                                  float speed) {
    const Color colour = ColourOf(look.color);
    const Color glow = ColourOf(look.glow);
    // Made once outside the lambda, so the projectiles of this template share one core material.
    MaterialPtr core = Engine::Material::Create(colour, glow);
    Engine::TrailSettings trail;
    trail.time = look.trailTime;
    // The trail starts a little thinner than the ball and narrows to nothing: a size of 0.5 gives
    // 0.4 at the start.
    trail.startWidth = 0.8f * look.size;
    trail.endWidth = 0.0f;
    trail.startColor = glow;
    // The same colour with zero alpha, so the tail fades out without changing hue.
    trail.endColor = glow.WithAlpha(0.0f);
    return Engine::ObjectTemplate(name, [=](SceneObject& root) {
        root.SetLayer(GamePhysics::PROJECTILE);
        root.AddComponent<Engine::Rigidbody>(Engine::BodyType::Kinematic);
        // The radius is half the look's size and so matches the visible core: a size of 0.4 gives
        // a radius of 0.2.
        auto& collider = root.AddComponent<Engine::SphereCollider>(0.5f * look.size);
        // A trigger reports overlaps without pushing what it touches.
        collider.SetTrigger(true);
        Part(root, "Core", PrimitiveType::SmallSphere, core, {0, 0, 0}, Vector3(look.size));
        // The trail has its own object, so Projectile can be given it separately from the core.
        SceneObject& trailObject = root.GetScene().CreateObject("Trail", &root.GetTransform());
        trailObject.AddComponent<Engine::TrailRenderer>(trail);
        root.AddComponent<Game::Projectile>().Setup(speed, &trailObject);
    });
}

}  // namespace Game
