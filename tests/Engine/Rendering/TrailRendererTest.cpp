/*
 * Moves an object with a TrailRenderer frame by frame and checks both the points the trail keeps
 * and the coloured triangles that reach the recording device. The tests cover switching the trail
 * off and on, moving it while off, and the ageing of its points. Points change as frames are
 * stepped, so each check follows a call to Fly or Step.
 */
#include "Engine/Rendering/TrailRenderer.h"

#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RecordingRenderDevice.h"
#include "Engine/Rendering/Renderer.h"

namespace {

using namespace Engine;

constexpr float FRAME = 1.0f / 60.0f;

class TrailRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.AddSystem<Renderer>(&device);
        auto& cam = runtime.CreateObject("Camera");
        // Ten up and ten back with a tilt of 45 degrees points the camera at the origin, where the
        // ball starts.
        cam.GetTransform().SetPosition({0, 10, -10});
        cam.GetTransform().SetEulerAngles({45, 0, 0});
        cam.AddComponent<Camera>();
        ball = &runtime.CreateObject("Ball");
        trail = &ball->AddComponent<TrailRenderer>();
    }

    // The ball moves before each step, so every frame sees a new position.
    void Fly(int frames, Vector3 step) {
        for (int i = 0; i < frames; ++i) {
            ball->GetTransform().Translate(step);
            runtime.Step(FRAME);
        }
    }

    Runtime runtime;
    RecordingRenderDevice device;
    SceneObject* ball = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, ShowsOnlyWhileEnabled) {
    Fly(10, {0, 0, 0.5f});
    EXPECT_TRUE(trail->IsVisible());
    EXPECT_GT(trail->Points().size(), 2u);
    EXPECT_GT(device.ColorTriangles().size(), 0u);

    // Disabling must discard the points as well as hide the ribbon.
    trail->SetEnabled(false);
    Fly(3, {0, 0, 0.5f});
    EXPECT_FALSE(trail->IsVisible());
    EXPECT_TRUE(trail->Points().empty());
    EXPECT_TRUE(device.ColorTriangles().empty());

    trail->SetEnabled(true);
    Fly(5, {0, 0, 0.5f});
    EXPECT_TRUE(trail->IsVisible());
    EXPECT_GT(device.ColorTriangles().size(), 0u);

    ball->SetActive(false);
    runtime.Step(FRAME);
    EXPECT_TRUE(device.ColorTriangles().empty());
}

TEST_F(TrailRendererTest, AJumpWhileHiddenLeavesNoStreak) {
    Fly(10, {0, 0, 0.5f});
    trail->SetEnabled(false);
    // No frame runs while the trail is off, so the old points must be dropped by the switch itself
    // and not by a later update.
    ball->GetTransform().SetPosition({20, 0, 40});  // back to the pool, then out to a new start
    trail->SetEnabled(true);
    Fly(3, {0, 0, 0.5f});
    for (const auto& p : trail->Points()) EXPECT_GT(p.position.x, 19.0f);
    for (const auto& v : device.ColorTriangles()) EXPECT_GT(v.position.x, 19.0f);
}

TEST_F(TrailRendererTest, PointsExpireAndTheRibbonFadesTowardTheTail) {
    trail->Settings().time = 0.2f;
    Fly(30, {0, 0, 0.5f});
    // Only about 0.2 s of points remain (12 frames at 0.5 per frame), at the newest end.
    EXPECT_LE(trail->Points().size(), 14u);
    // After 30 frames the ball is at z = 15. Twelve frames of points reach back 6 units to about z
    // = 9, inside the limit of 7.
    EXPECT_GT(trail->Points().front().position.z, 15.0f - 8.0f);
    const auto& ribbon = device.ColorTriangles();
    ASSERT_GE(ribbon.size(), 6u);
    EXPECT_NEAR(ribbon.front().color.a, 1.0f, 1e-4f);  // the head
    EXPECT_LT(ribbon.back().color.a, 0.5f);            // the tail

    // 20 frames last 0.33 s, longer than the 0.2 s lifetime. A single remaining point spans no
    // ribbon, so no triangles are drawn.
    Fly(20, {0, 0, 0});  // standing still: the trail drains away
    EXPECT_LE(trail->Points().size(), 1u);
    EXPECT_TRUE(device.ColorTriangles().empty());
}

}  // namespace
