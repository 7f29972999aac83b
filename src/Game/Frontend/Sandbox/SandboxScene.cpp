/*
 * Assembles the sandbox scene from code: camera and light, walled field, bumpers, moving block,
 * bounce feedback, launcher and HUD. Build runs the helpers in an order set by their references:
 * the launcher needs the bounce feedback, the tap launcher needs the launcher, and the HUD needs
 * both the launcher and the feedback. Colliders sit on the field's root objects, while most of the
 * visible shapes are children made by Visual. Sizes and positions shared with the launcher and the
 * tap check come from SandboxLayout.
 */
#include "Game/Frontend/Sandbox/SandboxScene.h"

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/SoundPresets.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/PhysicsMaterial.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DirectionalLight.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Game/Frontend/Physics/GamePhysics.h"
#include "Game/Frontend/Sandbox/SandboxBounces.h"
#include "Game/Frontend/Sandbox/SandboxHitPulse.h"
#include "Game/Frontend/Sandbox/SandboxHudBuilder.h"
#include "Game/Frontend/Sandbox/SandboxLauncher.h"
#include "Game/Frontend/Sandbox/SandboxLayout.h"
#include "Game/Frontend/Sandbox/SandboxTapLauncher.h"
#include "Game/Frontend/Sandbox/SandboxWalker.h"

namespace Game {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::PrimitiveType;
using Engine::SceneObject;
using Engine::Vector3;
using L = SandboxLayout;

// Number of AudioSources placed on the bounce feedback object.
constexpr int BOUNCE_VOICES = 6;
// Length of a dash and also of the gap after it, since the dashes are placed two lengths apart.
constexpr float LANE_DASH = 0.5f;
// Visible height of the posts only; their collider is taller and the orb takes its size from its
// radius.
constexpr float BUMPER_LOOK_HEIGHT = 0.7f;
// Tall enough that balls only ever meet the straight side, whose normal is level.
constexpr float BUMPER_COLLIDER_HEIGHT = 3.0f;

struct BumperSpot {
    float x, z, radius;
    bool round;  // a sphere rather than a post
};
// Each spot stays clear of the block's lane. The block covers x from 1.8 to 2.7 and the orb
// reaches 0.6 + 0.45 = 1.05, which leaves a gap of 0.75 for a ball 0.5 wide.
constexpr BumperSpot BUMPERS[] = {
    {-1.5f, 1.5f, 0.5f, false},
    {0.6f, 4.5f, 0.45f, true},
    {-1.0f, 7.5f, 0.5f, false},
};

// Makes an object that is only drawn: it gets a mesh but no collider, so its scale can change
// without altering what the balls hit.
SceneObject& Visual(Engine::Scene& scene, const char* name, Engine::Transform* parent, PrimitiveType shape,
                    const std::shared_ptr<Material>& material, const Vector3& localPosition, const Vector3& scale) {
    SceneObject& o = scene.CreateObject(name, parent);
    o.GetTransform().SetLocalPosition(localPosition);
    o.GetTransform().SetLocalScale(scale);
    o.AddComponent<Engine::MeshRenderer>(shape, material);
    return o;
}

void BuildView(Engine::Scene& scene) {
    SceneObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag(Engine::Camera::MAIN_TAG);
    // From here to the target the view drops 13 while going 11.5 forward, so it looks down at
    // about 48 degrees with the player end nearest.
    camera.GetTransform().SetPosition({0.0f, 13.0f, -12.5f});
    camera.GetTransform().LookAt({0.0f, 0.0f, -1.0f});
    auto& cam = camera.AddComponent<Engine::Camera>();
    cam.SetFieldOfView(52.0f);
    cam.SetBackgroundColor(Color::FromBytes(16, 18, 32));

    SceneObject& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetForward(glm::normalize(Vector3(0.45f, -1.0f, 0.6f)));
    sun.AddComponent<Engine::DirectionalLight>(Color::FromBytes(255, 246, 230), 0.85f);
}

void BuildField(Engine::Scene& scene) {
    const float width = 2.0f * L::HALF_WIDTH, length = L::FAR_Z - L::NEAR_Z, midZ = 0.5f * (L::NEAR_Z + L::FAR_Z);
    const float t = L::WALL_THICKNESS;
    SceneObject& floor = scene.CreateObject("Floor");
    // The slab is 0.1 thick and centred at -0.05, so its top lies at y = 0. It measures 6.4 by
    // 16.4, reaching under the walls to their outer faces.
    Visual(scene, "Surface", &floor.GetTransform(), PrimitiveType::Cube, Material::Create(Color::FromBytes(44, 52, 86)),
           {0.0f, -0.05f, midZ}, {width + 2.0f * t, 0.1f, length + 2.0f * t});
    // The x loop below gives -1.5, 0 and 1.5, the borders between four lanes; the 0.01 margin
    // keeps rounding from adding a line at the right wall. Along z the dash centres run from -5.75
    // to 9.25 in steps of 1, so the first dash starts flush with the near wall.
    auto lines = Material::Create(Color::FromBytes(92, 108, 160), Color::FromBytes(14, 18, 34));
    // Dashed lane markings (short pieces also draw cleaner than one long sliver).
    for (float x = -L::HALF_WIDTH + L::LANE_WIDTH; x < L::HALF_WIDTH - 0.01f; x += L::LANE_WIDTH)
        for (float z = L::NEAR_Z + 0.5f * LANE_DASH; z < L::FAR_Z; z += 2.0f * LANE_DASH)
            Visual(scene, "LaneDash", &floor.GetTransform(), PrimitiveType::Cube, lines, {x, 0.005f, z},
                   {0.06f, 0.01f, LANE_DASH});
    Visual(scene, "LaunchPad", &floor.GetTransform(), PrimitiveType::Cylinder,
           Material::Create(Color::FromBytes(200, 214, 250), Color::FromBytes(40, 48, 70)),
           {L::LAUNCH_POINT.x, 0.005f, L::LAUNCH_POINT.z}, {0.8f, 0.005f, 0.8f});

    // Thin walls, as the game's are: the balls' continuous collision keeps them in.
    struct WallSpot {
        const char* name;
        Vector3 center, size;
    };
    const float y = 0.5f * L::WALL_HEIGHT;
    // Centres are pushed out by half the thickness so that the inner faces land on the layout's
    // limits: the left wall is centred at -3.1 and spans -3.2 to -3. The added 2 * t makes the
    // walls overlap at the corners and leaves no opening there.
    const WallSpot walls[] = {
        {"WallLeft", {-L::HALF_WIDTH - t / 2, y, midZ}, {t, L::WALL_HEIGHT, length + 2 * t}},
        {"WallRight", {L::HALF_WIDTH + t / 2, y, midZ}, {t, L::WALL_HEIGHT, length + 2 * t}},
        {"WallNear", {0.0f, y, L::NEAR_Z - t / 2}, {width + 2 * t, L::WALL_HEIGHT, t}},
        {"WallFar", {0.0f, y, L::FAR_Z + t / 2}, {width + 2 * t, L::WALL_HEIGHT, t}},
    };
    auto wallLook = Material::Create(Color::FromBytes(170, 186, 230), Color::FromBytes(20, 26, 48));
    for (const WallSpot& w : walls) {
        SceneObject& wall = scene.CreateObject(w.name);
        wall.GetTransform().SetPosition(w.center);
        wall.GetTransform().SetLocalScale(w.size);
        // A unit box, because the object's scale already carries the wall's size; giving the size
        // here as well would apply it twice.
        wall.AddComponent<Engine::BoxCollider>(Vector3(1.0f)).SetMaterial(Engine::PhysicsMaterial::Bouncy());
        wall.AddComponent<Engine::MeshRenderer>(PrimitiveType::Cube, wallLook);
    }
}

void BuildBumpers(Engine::Scene& scene) {
    auto post = Material::Create(Color::FromBytes(70, 220, 110), Color::FromBytes(12, 50, 24));
    auto orb = Material::Create(Color::FromBytes(230, 90, 220), Color::FromBytes(60, 16, 58));
    int index = 0;
    for (const BumperSpot& b : BUMPERS) {
        SceneObject& bumper = scene.CreateObject("Bumper " + std::to_string(++index));
        bumper.SetLayer(Game::GamePhysics::BUMPER);
        // At the balls' own height, so a ball meets the orb at its equator and is not pushed up or
        // down.
        bumper.GetTransform().SetPosition({b.x, L::BALL_Y, b.z});
        SceneObject* look = nullptr;
        if (b.round) {
            bumper.AddComponent<Engine::SphereCollider>(b.radius).SetMaterial(Engine::PhysicsMaterial::Bouncy());
            look = &Visual(scene, "Look", &bumper.GetTransform(), PrimitiveType::Sphere, orb, {0.0f, 0.0f, 0.0f},
                           Vector3(2.0f * b.radius));
        } else {
            // Centred at y = 0.25 with radius 0.5, the capsule keeps a straight side from -0.75 to
            // 1.25 even if its height of 3 includes the caps; a ball spans only 0 to 0.5. The
            // look's offset of 0.35 - 0.25 = 0.1 stands the visible post on the floor, from 0 to
            // 0.7.
            bumper.AddComponent<Engine::CapsuleCollider>(b.radius, BUMPER_COLLIDER_HEIGHT)
                .SetMaterial(Engine::PhysicsMaterial::Bouncy());
            // The cylinder mesh is 2 high: half the look's height as its y scale.
            look = &Visual(scene, "Look", &bumper.GetTransform(), PrimitiveType::Cylinder, post,
                           {0.0f, 0.5f * BUMPER_LOOK_HEIGHT - L::BALL_Y, 0.0f},
                           {2.0f * b.radius, 0.5f * BUMPER_LOOK_HEIGHT, 2.0f * b.radius});
        }
        // The pulse is given the child that is drawn, not the object that holds the collider.
        bumper.AddComponent<SandboxHitPulse>(*look);
    }
}

// The walker sits on the parent lane object because it switches the block off and on during its
// jump; on the block itself it would be switched off along with it.
void BuildBlock(Engine::Scene& scene) {
    SceneObject& lane = scene.CreateObject("BlockLane");
    SceneObject& block = scene.CreateObject("Block", &lane.GetTransform());
    block.SetLayer(Game::GamePhysics::ENEMY);
    block.GetTransform().SetPosition({L::BLOCK_LANE_X, 0.5f * L::BLOCK_SIZE.y, L::BLOCK_START_Z});
    block.AddComponent<Engine::Rigidbody>(Engine::BodyType::Kinematic);
    // Unlike the walls, the block keeps a scale of 1, so its collider takes the full size and the
    // child look carries the same size as its scale.
    block.AddComponent<Engine::BoxCollider>(L::BLOCK_SIZE).SetMaterial(Engine::PhysicsMaterial::Bouncy());
    SceneObject& look = Visual(scene, "Look", &block.GetTransform(), PrimitiveType::Cube,
                               Material::Create(Color::FromBytes(235, 70, 80), Color::FromBytes(50, 10, 12)),
                               {0.0f, 0.0f, 0.0f}, L::BLOCK_SIZE);
    block.AddComponent<SandboxHitPulse>(look);
    lane.AddComponent<SandboxWalker>(block, L::BLOCK_START_Z, L::BLOCK_END_Z, L::BLOCK_SPEED);
}

SandboxBounces& BuildBounceFeedback(Engine::Scene& scene) {
    // Both clips stay null when the runtime has no audio system, and SandboxBounces is still
    // created with them.
    Engine::AudioClipPtr blip, thud;
    if (auto* audio = scene.GetRuntime().GetSystem<Engine::AudioSystem>()) {
        blip = audio->Synthesize(Engine::SoundPresets::Blip());
        thud = audio->Synthesize(Engine::SoundPresets::Thud());
    }
    SceneObject& o = scene.CreateObject("BounceFeedback");
    for (int i = 0; i < BOUNCE_VOICES; ++i) o.AddComponent<Engine::AudioSource>().SetVolume(0.5f);
    Engine::ParticleSettings sparks;
    sparks.lifetimeMin = 0.3f;
    sparks.lifetimeMax = 0.55f;
    sparks.speedMin = 1.5f;
    sparks.speedMax = 4.0f;
    sparks.startSize = 0.24f;
    sparks.endSize = 0.05f;
    sparks.startColor = Color::FromBytes(255, 250, 215);
    // Alpha 0 at the end of life lets a spark fade out rather than vanish.
    sparks.endColor = Color::FromBytes(255, 170, 60, 0);
    sparks.gravity = {0.0f, -2.5f, 0.0f};
    sparks.drag = 1.5f;
    sparks.spreadAngle = 60.0f;
    sparks.maxParticles = 400;
    scene.CreateObject("Sparks", &o.GetTransform()).AddComponent<Engine::ParticleSystem>(sparks);
    // Added last, when the audio sources and the Sparks child already exist.
    return o.AddComponent<SandboxBounces>(blip, thud);
}

std::vector<std::shared_ptr<Material>> BallPalette() {
    const Color colors[] = {
        Color::FromBytes(255, 214, 64), Color::FromBytes(90, 230, 255), Color::FromBytes(255, 110, 150),
        Color::FromBytes(150, 255, 120), Color::FromBytes(255, 160, 70), Color::FromBytes(190, 150, 255),
    };
    std::vector<std::shared_ptr<Material>> out;
    // The second colour is the first at 35 percent, so a channel of 1.0 becomes 0.35. Six entries
    // serve twelve balls, and the launcher goes round the list twice.
    for (const Color& c : colors) out.push_back(Material::Create(c, Color{c.r * 0.35f, c.g * 0.35f, c.b * 0.35f, 1.0f}));
    return out;
}

}  // namespace

void SandboxScene::Build(Engine::Scene& scene) {
    BuildView(scene);
    BuildField(scene);
    BuildBumpers(scene);
    BuildBlock(scene);
    SandboxBounces& bounces = BuildBounceFeedback(scene);
    // The launcher makes its balls as children of this object.
    SceneObject& balls = scene.CreateObject("Balls");
    auto& launcher = balls.AddComponent<SandboxLauncher>(&bounces, BallPalette());
    balls.AddComponent<SandboxTapLauncher>(launcher);
    SandboxHudBuilder::Build(scene, launcher, bounces);
}

}  // namespace Game
