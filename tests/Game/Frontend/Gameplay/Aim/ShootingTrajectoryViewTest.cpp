#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Game/Frontend/Physics/GamePhysics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Game/Backend/Gameplay/Configs/Input/InputConfig.h"
#include "Game/Backend/Gameplay/Configs/SceneLayers.h"
#include "Game/Frontend/Gameplay/Aim/ShootingTrajectoryView.h"
#include "Game/Frontend/Gameplay/Aim/TrajectoryBuilder.h"

namespace {

using Engine::Vector3;

constexpr float FRAME = 1.0f / 60.0f;

// A muzzle at the origin looking along +z in a real physics world with the game's layers. The
// preview's rays stop at Default (walls), Enemy and Bumper; defaults: 30 dots 0.5 apart, a first
// ray of 20 and a bounce ray of 10.
class ShootingTrajectoryViewTest : public ::testing::Test {
protected:
    ShootingTrajectoryViewTest() {
        Engine::Log::SetConsoleEnabled(false);
        runtime = std::make_unique<Engine::Runtime>();
        physics = &Game::GamePhysics::Install(*runtime);
        muzzle = &runtime->CreateObject("Muzzle");
    }
    ~ShootingTrajectoryViewTest() override {
        runtime.reset();
        Engine::Log::SetConsoleEnabled(true);
    }

    Game::ShootingTrajectoryView& Build(Game::TrajectoryConfig data = {}) {
        if (data.layers.empty()) data.layers = {"Default", "Enemy", "Bumper"};
        auto& view = Game::TrajectoryBuilder::Build(muzzle->GetTransform(), data, *physics);
        runtime->Step(FRAME);
        return view;
    }
    // A wide static wall whose near face lies on z = `face`.
    Engine::SceneObject& Wall(float face, const std::string& layer = "Default", bool trigger = false) {
        Engine::SceneObject& wall = runtime->CreateObject("Wall");
        wall.GetTransform().SetPosition({0.0f, 0.0f, face + 0.5f});
        wall.SetLayer(layer);
        wall.AddComponent<Engine::BoxCollider>(Vector3(40.0f, 2.0f, 1.0f)).SetTrigger(trigger);
        return wall;
    }
    static std::vector<Vector3> Shown(const Game::ShootingTrajectoryView& view) {
        std::vector<Vector3> out;
        for (int i = 0; i < view.ShownDots(); ++i) out.push_back(view.Dots()[static_cast<size_t>(i)]->GetTransform().Position());
        return out;
    }
    static int ActiveDots(const Game::ShootingTrajectoryView& view) {
        int n = 0;
        for (const auto* dot : view.Dots()) n += dot->ActiveSelf();
        return n;
    }

    std::unique_ptr<Engine::Runtime> runtime;
    Engine::PhysicsWorld* physics = nullptr;
    Engine::SceneObject* muzzle = nullptr;
};

TEST_F(ShootingTrajectoryViewTest, WhatTheFirstRayMeetsDecidesTheBounce) {
    struct Case {
        const char* name;
        float face;          // the wall's distance (0: no wall)
        const char* layer;
        bool trigger;
        int straight;        // dots along the muzzle's forward
        int bounced;         // dots back along the reflection
    };
    const Case cases[] = {
        // 5.2 / 0.5 = 10 positions, the one on the muzzle skipped; the bounce ray is 10 long: 20 more.
        {"a wall 5.2 away", 5.2f, "Default", false, 9, 20},
        {"a bumper", 5.2f, "Bumper", false, 9, 20},
        {"an enemy: no bounce is shown", 5.2f, "Enemy", false, 9, 0},
        {"nothing: the whole first ray, capped at 30", 0.0f, "Default", false, 30, 0},
        {"a layer the rays ignore", 5.2f, "Ball", false, 30, 0},
        {"a trigger", 5.2f, "Default", true, 30, 0},
        {"a wall whose first segment uses every dot", 18.0f, "Default", false, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>();
        physics = &Game::GamePhysics::Install(*runtime);
        muzzle = &runtime->CreateObject("Muzzle");
        if (c.face > 0.0f) Wall(c.face, c.layer, c.trigger);
        auto& view = Build();
        const std::vector<Vector3> dots = Shown(view);
        ASSERT_EQ(static_cast<int>(dots.size()), c.straight + c.bounced);
        EXPECT_EQ(ActiveDots(view), c.straight + c.bounced);
        for (int i = 0; i < c.straight; ++i) {
            EXPECT_NEAR(dots[static_cast<size_t>(i)].z, 0.5f * static_cast<float>(i + 1), 1e-4f) << i;
            EXPECT_NEAR(dots[static_cast<size_t>(i)].x, 0.0f, 1e-5f);
        }
        for (int i = 0; i < c.bounced; ++i) {
            // Back from just off the wall's face, toward the muzzle.
            EXPECT_NEAR(dots[static_cast<size_t>(c.straight + i)].z, c.face - 0.01f - 0.5f * static_cast<float>(i), 1e-3f) << i;
        }
    }
}

TEST_F(ShootingTrajectoryViewTest, AnAngledShotBouncesLikeAMirrorUntilTheDotsRunOut) {
    Wall(5.2f);
    muzzle->GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    auto& view = Build();
    const std::vector<Vector3> dots = Shown(view);
    ASSERT_EQ(dots.size(), 30u);
    const Vector3 dir = muzzle->GetTransform().Forward();
    const Vector3 hit = dir * (5.2f / dir.z);
    // floor(6.0 / 0.5) = 12 positions on the way in, the muzzle's skipped.
    const int straight = static_cast<int>(std::floor(glm::length(hit) / 0.5f)) - 1;
    for (int i = 0; i < straight; ++i) {
        EXPECT_NEAR(glm::distance(dots[static_cast<size_t>(i)], dir * (0.5f * static_cast<float>(i + 1))), 0.0f, 1e-3f) << i;
    }
    const Vector3 mirrored{dir.x, dir.y, -dir.z};
    const Vector3 origin = hit + Vector3(0.0f, 0.0f, -0.01f);
    for (size_t i = static_cast<size_t>(straight); i < dots.size(); ++i) {
        const Vector3 expected = origin + mirrored * (0.5f * static_cast<float>(i - static_cast<size_t>(straight)));
        EXPECT_NEAR(glm::distance(dots[i], expected), 0.0f, 1e-3f) << i;
    }
}

TEST_F(ShootingTrajectoryViewTest, TheBounceRayStopsAtTheNextWall) {
    Wall(5.2f);
    // A side wall the reflected ray meets: the bounce ray runs back along -z from z = 5.19 at x = 0.
    Engine::SceneObject& back = runtime->CreateObject("Back");
    back.GetTransform().SetPosition({0.0f, 0.0f, 1.5f});
    back.AddComponent<Engine::BoxCollider>(Vector3(40.0f, 2.0f, 1.0f));
    muzzle->GetTransform().SetPosition({0.0f, 0.0f, 2.1f});  // in front of the back wall
    auto& view = Build();
    // First segment: floor(3.1 / 0.5) = 6 positions, muzzle skipped. Bounce: from 5.19 to the back wall's
    // face at 2.0: floor(3.19 / 0.5) = 6.
    EXPECT_EQ(view.ShownDots(), 5 + 6);
}

TEST_F(ShootingTrajectoryViewTest, MovingThePreviewMovesItsDotsAndHidesTheOnesNoLongerNeeded) {
    Engine::SceneObject& wall = Wall(5.2f, "Enemy");
    auto& view = Build();
    ASSERT_EQ(view.ShownDots(), 9);
    wall.GetTransform().SetPosition({0.0f, 0.0f, 3.7f});  // face at 3.2: 6 positions, 5 dots
    runtime->Step(FRAME);
    runtime->Step(FRAME);  // a physics tick has moved the wall
    EXPECT_EQ(view.ShownDots(), 5);
    EXPECT_EQ(ActiveDots(view), 5);
    wall.SetActive(false);
    runtime->Step(FRAME);
    EXPECT_EQ(view.ShownDots(), 30);
    EXPECT_EQ(ActiveDots(view), 30);
    EXPECT_EQ(static_cast<int>(view.Dots().size()), 30) << "dots are made once";
}

TEST_F(ShootingTrajectoryViewTest, AZeroSpacingDrawsNothingOnceThenIsRepaired) {
    Game::TrajectoryConfig data;
    data.dotSpacing = 0.0f;
    auto& view = Build(data);  // the first frame drew with the bad spacing
    EXPECT_EQ(view.ShownDots(), 0);
    EXPECT_FLOAT_EQ(view.DotSpacing(), 0.5f);
    runtime->Step(FRAME);
    EXPECT_EQ(view.ShownDots(), 30);
}

TEST(SceneLayersTest, EveryLayerTheDataMayNameIsDefinedByTheScene) {
    Game::GamePhysics::DefineLayers();
    for (std::string_view name : Game::SceneLayers::NAMES) EXPECT_GE(Engine::Layers::NameToLayer(name), 0) << name;
}

}  // namespace
