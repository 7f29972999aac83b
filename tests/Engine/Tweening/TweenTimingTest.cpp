/*
 * Checks how tweens count time: which clock they run on, when a delay ends and which pass first
 * moves a new tween. The tests step the fixture with `Frame` or `Advance` and read the result back
 * through `X()`, the transform or a callback. Steps such as 0.25 and 0.5 are exact in binary, so
 * elapsed times meet their limits without rounding drift.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"

namespace {

using Engine::Ease;
using Engine::Tween;
using Engine::Vector3;
using TweenTesting::EPS;

class TweenTimingTest : public TweenTesting::TweenFixture {};

struct ClockCase {
    float timeScale;
    float scaledProgress;  // after two frames of 0.25 s on a linear 1 s tween
};

TEST_F(TweenTimingTest, ScaledTweensFollowTheTimeScaleUnscaledOnesDoNot) {
    const ClockCase cases[] = {{0.0f, 0.0f}, {0.5f, 0.25f}, {1.0f, 0.5f}, {2.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeScale);
        Engine::SceneObject& scaled = runtime.CreateObject("scaled");
        Engine::SceneObject& unscaled = runtime.CreateObject("unscaled");
        Tween::MoveLocal(scaled.GetTransform(), Vector3(1, 0, 0), 1.0f).SetEase(Ease::Linear);
        Tween::MoveLocal(unscaled.GetTransform(), Vector3(1, 0, 0), 1.0f).SetEase(Ease::Linear).SetUpdate(true);
        Engine::Time::SetTimeScale(c.timeScale);
        Frame(0.25f);
        // Taken after the first frame, so the comparison covers the second frame alone; at scale 2
        // that frame carries x from 0.5 to 1.0.
        const std::uint64_t version = scaled.GetTransform().Version();
        Frame(0.25f);
        // A frozen clock leaves the transform untouched, so systems can skip it.
        EXPECT_EQ(scaled.GetTransform().Version() == version, c.timeScale == 0.0f);
        EXPECT_NEAR(scaled.GetTransform().LocalPosition().x, c.scaledProgress, EPS);
        EXPECT_NEAR(unscaled.GetTransform().LocalPosition().x, 0.5f, EPS);
        // The loop reuses one runtime, so neither the scale nor an unfinished tween may reach the
        // next case.
        Engine::Time::SetTimeScale(1.0f);
        Tween::KillAll();
    }
}

TEST_F(TweenTimingTest, WithoutAnEaseTheDefaultOutQuadApplies) {
    Tween::MoveLocal(T(), Vector3(4, 0, 0), 1.0f);
    Advance(0.5f);
    EXPECT_NEAR(X(), 3.0f, EPS);  // OutQuad(0.5) = 0.75
}

TEST_F(TweenTimingTest, DelayWaitsOnTheTweensOwnClock) {
    T().SetLocalPosition(Vector3(2, 0, 0));
    auto tween = Tween::MoveLocal(T(), Vector3(3, 0, 0), 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).SetUpdate(true);
    Engine::Time::SetTimeScale(0.0f);
    Frame(0.25f);
    EXPECT_NEAR(X(), 2.0f, EPS);
    T().SetLocalPosition(Vector3(0, 0, 0));  // the start value is read when the delay ends
    // This frame uses up the 0.5 s delay, and the next one moves a quarter of the way from 0 to 3.
    // A start value read at creation would give 2.25 instead of 0.75.
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_NEAR(X(), 0.75f, EPS);
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTimingTest, TweensCreatedDuringAPassStartOnTheNextPass) {
    Engine::TweenHandle second;
    Tween::DelayedCall(0.25f, [&] {
        second = Tween::MoveLocal(T(), Vector3(1, 0, 0), 1.0f).SetEase(Ease::Linear);
    });
    // The call fires inside this pass and creates the tween there. Were the tween stepped in the
    // same pass, x would already read 0.25 here.
    Advance(0.25f);
    ASSERT_TRUE(second.IsAlive());
    EXPECT_NEAR(X(), 0.0f, EPS);
    Advance(0.25f);
    EXPECT_NEAR(X(), 0.25f, EPS);
}

TEST_F(TweenTimingTest, TweensCreatedBeforeAFrameRunInThatFrame) {
    Tween::MoveLocal(T(), Vector3(1, 0, 0), 1.0f).SetEase(Ease::Linear);
    Frame(0.25f);
    EXPECT_NEAR(X(), 0.25f, EPS);
}

TEST_F(TweenTimingTest, DelayedCallRunsOnUnscaledTimeUnlessAsked) {
    int unscaledCalls = 0, scaledCalls = 0;
    Tween::DelayedCall(1.0f, [&] { ++unscaledCalls; });
    Tween::DelayedCall(1.0f, [&] { ++scaledCalls; }, false);
    Engine::Time::SetTimeScale(0.0f);
    Frame(0.25f, 3);
    EXPECT_EQ(unscaledCalls, 0);
    Frame(0.25f);
    EXPECT_EQ(unscaledCalls, 1);
    Frame(0.25f, 8);
    EXPECT_EQ(unscaledCalls, 1);  // once only
    EXPECT_EQ(scaledCalls, 0);
    Engine::Time::SetTimeScale(1.0f);
    // The scaled timer gained nothing while the scale was 0, so it still needs its full second.
    Frame(0.25f, 4);
    EXPECT_EQ(scaledCalls, 1);
}

TEST_F(TweenTimingTest, ZeroDurationTweenAppliesItsEndOnTheFirstPass) {
    bool done = false;
    auto tween = Tween::Scale(T(), 0.0f, 0.0f).OnComplete([&] { done = true; });
    // No time passes, yet the pass must apply the end value and complete; dividing by the duration
    // cannot give the progress here.
    Advance(0.0f);
    EXPECT_NEAR(T().LocalScale().x, 0.0f, EPS);
    EXPECT_TRUE(done);
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTimingTest, OnUpdateRunsOnEveryStepAndCompletionOnce) {
    std::vector<float> seen;
    int completions = 0;
    Tween::MoveLocal(T(), Vector3(1, 0, 0), 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { seen.push_back(X()); })
        .OnComplete([&] { ++completions; });
    // Twice as many steps as the tween needs: the last two must not reach the callbacks.
    Advance(0.5f, 4);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 0.5f, EPS);
    EXPECT_NEAR(seen[1], 1.0f, EPS);
    EXPECT_EQ(completions, 1);
}

}  // namespace
