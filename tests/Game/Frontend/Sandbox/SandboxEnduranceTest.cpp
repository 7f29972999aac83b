/*
 * Runs the sandbox without drawing for thousands of frames and checks that it neither grows nor
 * drifts. The first test warms the scene up until all balls are out and the pools are used, takes
 * a footprint, and compares later frames with it while taps go on. The second reloads the scene
 * for each case and follows every ball's speed, height and position for a minute of frames, with
 * and without the walking block.
 */
#include <malloc.h>

#include <algorithm>

#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Tweening/TweenManager.h"
#include "SandboxFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define LB_SANDBOX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Nested because a compiler without __has_feature could not parse the call if it stood in the
// #elif itself.
#define LB_SANDBOX_ASAN 1
#endif
#endif

namespace SandboxTesting {
namespace {

class SandboxEnduranceTest : public SandboxFixture {};

// What the running sandbox holds; none of it may grow once every ball is out.
struct Footprint {
    int objects = 0;
    int colliders = 0;
    int routines = 0;
    int tweens = 0;
    // Read from the manager's capacity, not from the tweens alive, so it shows storage growth that
    // the live count would miss.
    std::uint32_t tweenRecords = 0;
    int particles = 0;
    int trailPoints = 0;
};

TEST_F(SandboxEnduranceTest, TenThousandHeadlessFramesDoNotGrowTheScene) {
    auto* tweens = runtime->GetSystem<Engine::TweenManager>();
    ASSERT_NE(tweens, nullptr);
    auto measure = [&] {
        Footprint f;
        f.objects = Scene().ObjectCount();
        f.colliders = physics->ColliderCount();
        f.routines = runtime->RoutineCount();
        f.tweens = tweens->AliveCount();
        f.tweenRecords = tweens->Capacity();
        f.particles = bounces->Sparks()->ParticleCount();
        for (auto* trail : runtime->FindAll<Engine::TrailRenderer>()) f.trailPoints += static_cast<int>(trail->Points().size());
        return f;
    };
    const Vector2 button = CenterOf("Hud/BottomPanel/LaunchButton");
    const Vector2 floor(540.0f, 1100.0f);  // on the field, clear of the UI

    // Warm up past the cap, with a few relaunches so every pool has been used.
    Frames(60 * 14);
    // Uses the button and floor paths before the footprint is taken, so what they set up on first
    // use is not mistaken for growth.
    for (int i = 0; i < 4; ++i) {
        Tap(button);
        Tap(floor);
    }
    const Footprint warm = measure();
#ifndef LB_SANDBOX_ASAN
    // Bytes in use on the heap, taken after the warm-up so that first-use allocations belong to
    // the baseline.
    const size_t heapWarm = mallinfo2().uordblks;
#endif
    EXPECT_EQ(launcher->BallCount(), SandboxLayout::MAX_BALLS);

    Footprint peak = warm;
    // Frames already run: 840, plus eight taps of two frames each.
    int frame = 60 * 14 + 16;
    const std::int64_t contactsWarm = bounces->ContactCount();
    while (frame < 10000) {
        // Taps alternate: the button at 1000, the floor at 1500. The counter moves by one between
        // taps, so no multiple of 500 is skipped.
        if (frame % 500 == 0) {
            Tap(frame % 1000 == 0 ? button : floor);
            frame += 2;
        }
        Frames(1);
        ++frame;
        const Footprint now = measure();
        // Objects and colliders must match the warm state in every frame. The other figures rise
        // and fall with bounces, so only their peaks are kept and held to fixed bounds.
        ASSERT_EQ(now.objects, warm.objects) << "frame " << frame;
        ASSERT_EQ(now.colliders, warm.colliders) << "frame " << frame;
        peak.routines = std::max(peak.routines, now.routines);
        peak.tweens = std::max(peak.tweens, now.tweens);
        peak.tweenRecords = std::max(peak.tweenRecords, now.tweenRecords);
        peak.particles = std::max(peak.particles, now.particles);
        peak.trailPoints = std::max(peak.trailPoints, now.trailPoints);
    }
    EXPECT_EQ(peak.routines, 0);
    // One pulse at most per bumper and the block.
    EXPECT_LE(peak.tweens, 4);
    EXPECT_LE(peak.tweenRecords, 16u);
    EXPECT_LE(peak.particles, bounces->Sparks()->Settings().maxParticles);
    // Allows 32 trail points for each ball, summed over all trails in the scene.
    EXPECT_LE(peak.trailPoints, SandboxLayout::MAX_BALLS * 32);
    EXPECT_GT(bounces->ContactCount(), contactsWarm + 1000) << "the balls kept bouncing";
    for (Game::SandboxBall* ball : launcher->Balls()) EXPECT_TRUE(InsideField(ball->GetTransform().Position()));
#ifndef LB_SANDBOX_ASAN
    // Allocator statistics are only meaningful without the sanitizer's allocator; a leak of even a
    // few bytes a frame would pass this bound many times over.
    const size_t heapEnd = mallinfo2().uordblks;
    EXPECT_LT(heapEnd, heapWarm + 256 * 1024) << "heap grew from " << heapWarm << " to " << heapEnd;
#endif
}

struct MinuteCase {
    const char* name;
    bool block;  // the walking block on (it changes a ball's speed, which the ball then restores)
};

TEST_F(SandboxEnduranceTest, BallsKeepTheirSpeedForAMinuteOfGameTime) {
    for (const MinuteCase c : {MinuteCase{"walls and bumpers only", false}, MinuteCase{"with the walking block", true}}) {
        SCOPED_TRACE(c.name);
        // The reload replaces the scene's objects, so the launcher and the block are looked up
        // again; pointers from the previous pass must not be used.
        runtime->ReloadScene();
        Frames(1);
        launcher = runtime->FindFirst<Game::SandboxLauncher>();
        Find("BlockLane").SetActive(c.block);
        const std::vector<BallContactCounter*> counters = CountContactsOnObstacles();
        auto* block = &Find("BlockLane/Block");

        float worst = 0.0f;
        // 3600 frames, a minute at 60 a second.
        for (int frame = 0; frame < 60 * 60; ++frame) {
            Frames(1);
            for (Game::SandboxBall* ball : launcher->Balls()) {
                // Relative to the ball's own target: 9.95 against 10 is an error of 0.005, inside
                // the 0.01 allowed below.
                const float error = std::abs(glm::length(ball->Velocity()) - ball->TargetSpeed()) / ball->TargetSpeed();
                worst = std::max(worst, error);
                const Vector3 p = ball->GetTransform().Position();
                ASSERT_TRUE(InsideField(p)) << ball->Object().Name() << " left the field at frame " << frame;
                // Bounces must keep the balls in their plane; any change of height would be a
                // stray vertical push.
                ASSERT_FLOAT_EQ(p.y, SandboxLayout::BALL_Y);
            }
        }
        EXPECT_EQ(launcher->BallCount(), SandboxLayout::MAX_BALLS);
        EXPECT_LT(worst, 0.01f);
        int corrections = 0;
        for (Game::SandboxBall* ball : launcher->Balls()) corrections += ball->SpeedCorrections();
        int blockHits = 0;
        // The counters cover all obstacles, so the block's own is found by comparing object
        // addresses.
        for (const BallContactCounter* counter : counters)
            if (&counter->Object() == block) blockHits = counter->heard;
        if (c.block) {
            EXPECT_GT(blockHits, 0) << "balls hit the walking block";
        } else {
            // The elastic bounces alone never needed the ball's help.
            EXPECT_EQ(corrections, 0);
            // Confirms that the lane really was off, so the zero corrections above speak for walls
            // and bumpers alone.
            EXPECT_EQ(blockHits, 0);
        }
    }
}

}  // namespace
}  // namespace SandboxTesting
