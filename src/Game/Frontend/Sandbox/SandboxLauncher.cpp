/*
 * Holds the sandbox's balls and sends them off from the launch point. The timed loop, the random
 * launch and the aimed launch all end in Launch, which takes a ball from NextBall, new or reused,
 * and stamps it with the next serial. NextBall later compares those serials to choose which ball
 * to send again.
 */
#include "Game/Frontend/Sandbox/SandboxLauncher.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/PhysicsMaterial.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Game/Frontend/Physics/GamePhysics.h"
#include "Game/Frontend/Sandbox/SandboxBall.h"
#include "Game/Frontend/Sandbox/SandboxBounces.h"
#include "Game/Frontend/Sandbox/SandboxLayout.h"

namespace Game {
namespace {

using L = SandboxLayout;

// The trail starts at 0.8 of the ball's diameter, 2 * 0.25 * 0.8 = 0.4, and narrows to nothing
// while its alpha falls from 0.6 to 0.
Engine::TrailSettings TrailFor(const Engine::Color& color) {
    Engine::TrailSettings t;
    t.time = 0.3f;
    t.startWidth = 2.0f * L::BALL_RADIUS * 0.8f;
    t.endWidth = 0.0f;
    t.startColor = color.WithAlpha(0.6f);
    t.endColor = color.WithAlpha(0.0f);
    t.minVertexDistance = 0.1f;
    t.maxPoints = 32;
    return t;
}

}  // namespace

SandboxLauncher::SandboxLauncher(SandboxBounces* bounces, std::vector<std::shared_ptr<Engine::Material>> palette)
    : _bounces(bounces), _palette(std::move(palette)) {
    // CreateBall takes an index modulo the palette size, so an empty palette would divide by zero.
    if (_palette.empty()) _palette.push_back(Engine::Material::Default());
}

void SandboxLauncher::OnEnable() {
    if (BallCount() < L::MAX_BALLS) StartRoutine(AutoLaunch(), "AutoLaunch");
}

// Launches before it waits, so the first ball leaves at once. Balls made by requests count toward
// the cap too and shorten the automatic series.
Engine::Routine SandboxLauncher::AutoLaunch() {
    while (BallCount() < L::MAX_BALLS) {
        LaunchRandom();
        co_await Engine::WaitSeconds{L::LAUNCH_INTERVAL};
    }
}

// Destroyed balls are skipped, so the result can be shorter than BallCount().
std::vector<SandboxBall*> SandboxLauncher::Balls() const {
    std::vector<SandboxBall*> out;
    out.reserve(_balls.size());
    for (const auto& ball : _balls)
        if (SandboxBall* b = ball.Get()) out.push_back(b);
    return out;
}

SandboxBall& SandboxLauncher::Launch(const Engine::Vector3& direction) {
    SandboxBall& ball = NextBall();
    ball.Launch(L::LAUNCH_POINT, direction, L::BALL_SPEED, ++_launches);
    return ball;
}

SandboxBall& SandboxLauncher::LaunchRandom() {
    // An angle of 0 gives (0, 0, 1), straight along z; 55 degrees gives about (0.82, 0, 0.57),
    // leaning toward +x.
    const float angle = glm::radians(Engine::Random::Range(-L::LAUNCH_SPREAD_DEGREES, L::LAUNCH_SPREAD_DEGREES));
    return Launch({std::sin(angle), 0.0f, std::cos(angle)});
}

SandboxBall& SandboxLauncher::LaunchToward(const Engine::Vector3& point) {
    Engine::Vector3 direction = point - L::LAUNCH_POINT;
    direction.y = 0.0f;
    // A tap on the launch point itself gives no direction: go straight down the lanes.
    if (glm::length2(direction) < 1e-4f) direction = Engine::Vec3::Forward;
    return Launch(direction);
}

SandboxBall& SandboxLauncher::NextBall() {
    if (BallCount() < L::MAX_BALLS) return CreateBall();
    // Serials only grow, so the lowest one among the living balls marks the earliest launch.
    SandboxBall* oldest = nullptr;
    for (const auto& ref : _balls) {
        SandboxBall* b = ref.Get();
        if (b && (!oldest || b->LaunchSerial() < oldest->LaunchSerial())) oldest = b;
    }
    return oldest ? *oldest : CreateBall();
}

SandboxBall& SandboxLauncher::CreateBall() {
    // Balls destroyed from outside leave holes; forget them.
    _balls.erase(std::remove_if(_balls.begin(), _balls.end(), [](const auto& r) { return !r.IsAlive(); }), _balls.end());
    // Counted after the erase above. With six materials, index 6 wraps to the first one again.
    const size_t index = _balls.size();
    const std::shared_ptr<Engine::Material>& material = _palette[index % _palette.size()];

    SandboxBall* ball = nullptr;
    {
        // The whole ball exists before any of its parts joins the world.
        Engine::Runtime::CreationBatch batch(GetRuntime());
        Engine::SceneObject& o = Object().GetScene().CreateObject("Ball " + std::to_string(index + 1), &GetTransform());
        o.SetLayer(Game::GamePhysics::BALL);
        o.GetTransform().SetPosition(L::LAUNCH_POINT);
        // The scale of 0.5 is the diameter, which turns the collider's local radius of 0.5 into
        // 0.25 in the world.
        o.GetTransform().SetLocalScale(Engine::Vector3(2.0f * L::BALL_RADIUS));
        auto& body = o.AddComponent<Engine::Rigidbody>();
        body.SetUseGravity(false);
        // Frozen height and rotation keep the ball in its plane, so the floor needs no collider.
        body.SetConstraints(Engine::RigidbodyConstraints::FreezePositionY | Engine::RigidbodyConstraints::FreezeRotation);
        body.SetCollisionDetection(Engine::CollisionDetection::Continuous);
        o.AddComponent<Engine::SphereCollider>(0.5f).SetMaterial(Engine::PhysicsMaterial::Bouncy());
        o.AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::Sphere, material);
        o.AddComponent<Engine::TrailRenderer>(TrailFor(material->GetColor()));
        ball = &o.AddComponent<SandboxBall>(_bounces.Get());
    }
    _balls.emplace_back(ball);
    return *ball;
}

}  // namespace Game
