#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "App/EngineSetup.h"
#include "Engine/Application/Backend.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Contact.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Rendering/RenderDevice.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/UIRect.h"
#include "Game/Frontend/Physics/GamePhysics.h"
#include "Game/Frontend/Sandbox/SandboxBall.h"
#include "Game/Frontend/Sandbox/SandboxBounces.h"
#include "Game/Frontend/Sandbox/SandboxHud.h"
#include "Game/Frontend/Sandbox/SandboxLauncher.h"
#include "Game/Frontend/Sandbox/SandboxLayout.h"
#include "Game/Frontend/Sandbox/SandboxScene.h"

namespace SandboxTesting {

using Engine::Vector2;
using Engine::Vector3;
using Game::SandboxLayout;

constexpr float FRAME = 1.0f / 60.0f;

// Counts the contacts its object hears from balls; put on everything a ball can hit, the sum is
// every ball contact, seen from the other side.
class BallContactCounter : public Engine::Component {
public:
    int heard = 0;

protected:
    void OnContactEnter(const Engine::Contact& contact) override {
        if (contact.BodyObject().Layer() == Game::GamePhysics::BALL) ++heard;
    }
};

// The sandbox as the game runs it headless: the game's engine systems on a headless back end, the
// scene loaded, a fixed random seed.
class SandboxFixture : public ::testing::Test {
protected:
    SandboxFixture() {
        Engine::Log::SetConsoleEnabled(false);
        Start();
    }
    ~SandboxFixture() override {
        runtime.reset();
        Engine::Log::SetConsoleEnabled(true);
    }

    // (Re)starts the runtime with the scene loaded; with a device the renderer and the UI draw
    // through it each frame as in a window.
    void Start(Engine::RenderDevice* device = nullptr) {
        runtime.reset();
        Engine::Random::Seed(1234);
        runtime = std::make_unique<Engine::Runtime>();
        if (device) {
            runtime->AddSystem<Engine::Input>();
            runtime->AddSystem<Engine::Renderer>(device);
        }
        App::InstallEngineSystems(*runtime, backend);
        runtime->RegisterScene("Sandbox", &Game::SandboxScene::Build);
        runtime->LoadSceneNow("Sandbox");
        launcher = runtime->FindFirst<Game::SandboxLauncher>();
        hud = runtime->FindFirst<Game::SandboxHud>();
        bounces = runtime->FindFirst<Game::SandboxBounces>();
        physics = runtime->GetSystem<Engine::PhysicsWorld>();
        input = runtime->GetSystem<Engine::Input>();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->Step(FRAME);
    }
    Engine::Scene& Scene() { return runtime->ActiveScene(); }
    Engine::SceneObject& Find(const std::string& path) {
        Engine::SceneObject* o = Scene().Find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return *o;
    }
    // The centre of a UI element, in screen pixels.
    Vector2 CenterOf(const std::string& path) {
        const auto corners = Find(path).GetComponent<Engine::UI::UIRect>()->WorldCorners();
        return Vector2(corners[0] + corners[2]) * 0.5f;
    }
    // A press and release at one point, one frame each, through the input system.
    void Tap(Vector2 at) {
        input->InjectPointerDown(Engine::Input::MOUSE_POINTER_ID, at);
        Frames(1);
        input->InjectPointerUp(Engine::Input::MOUSE_POINTER_ID, at);
        Frames(1);
    }
    // Puts a contact counter on every non-ball collider of the scene.
    std::vector<BallContactCounter*> CountContactsOnObstacles() {
        std::vector<BallContactCounter*> out;
        for (Engine::Collider* c : runtime->FindAll<Engine::Collider>())
            if (c->Object().Layer() != Game::GamePhysics::BALL && !c->Object().GetComponent<BallContactCounter>())
                out.push_back(&c->Object().AddComponent<BallContactCounter>());
        return out;
    }
    static bool InsideField(const Vector3& p) {
        return std::abs(p.x) < SandboxLayout::HALF_WIDTH && p.z > SandboxLayout::NEAR_Z && p.z < SandboxLayout::FAR_Z;
    }

    Engine::HeadlessBackend backend;
    std::unique_ptr<Engine::Runtime> runtime;
    Game::SandboxLauncher* launcher = nullptr;
    Game::SandboxHud* hud = nullptr;
    Game::SandboxBounces* bounces = nullptr;
    Engine::PhysicsWorld* physics = nullptr;
    Engine::Input* input = nullptr;
};

}  // namespace SandboxTesting
