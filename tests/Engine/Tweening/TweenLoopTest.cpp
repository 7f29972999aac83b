/*
 * Checks how a tween repeats: Restart and Yoyo cycles, finite and endless counts, and the number
 * of OnStepComplete calls. A table covers the ordinary cases in quarter-second steps. Separate
 * tests cover a step longer than a cycle, a long endless run and the shape of the ease on the way
 * back.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace {

using Engine::Ease;
using Engine::INFINITE_LOOPS;
using Engine::LoopType;
using Engine::Tween;
using Engine::Vector3;
using TweenTesting::EPS;

class TweenLoopTest : public TweenTesting::TweenFixture {};

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float elapsed;   // seconds on a linear 0 -> 1 tween of 1 s
    float expected;  // x afterwards
    bool alive;
    int cycles;      // OnStepComplete calls so far
};

TEST_F(TweenLoopTest, CyclesRestartOrMirror) {
    const LoopCase cases[] = {
        {"restart, first cycle", 2, LoopType::Restart, 0.5f, 0.5f, true, 0},
        {"restart, second cycle", 2, LoopType::Restart, 1.25f, 0.25f, true, 1},
        {"restart, finished", 2, LoopType::Restart, 2.5f, 1.0f, false, 2},
        {"yoyo, coming back", 2, LoopType::Yoyo, 1.25f, 0.75f, true, 1},
        {"yoyo, even count ends at the start", 2, LoopType::Yoyo, 2.5f, 0.0f, false, 2},
        {"yoyo, odd count ends at the end", 3, LoopType::Yoyo, 3.5f, 1.0f, false, 3},
        {"restart forever", INFINITE_LOOPS, LoopType::Restart, 10.25f, 0.25f, true, 10},
        {"yoyo forever, odd cycle", INFINITE_LOOPS, LoopType::Yoyo, 3.25f, 0.75f, true, 3},
        {"yoyo forever, even cycle", INFINITE_LOOPS, LoopType::Yoyo, 4.25f, 0.25f, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The next tween reads its start from the transform, so the previous case's end must be
        // cleared.
        T().SetLocalPosition(Vector3(0.0f));
        int cycles = 0;
        auto tween = Tween::MoveLocal(T(), Vector3(1, 0, 0), 1.0f)
                         .SetEase(Ease::Linear)
                         .SetLoops(c.loops, c.type)
                         .OnStepComplete([&] { ++cycles; });
        // Adding EPS keeps rounding from causing an extra step: an elapsed time of 1.25 gives
        // exactly five.
        for (float t = 0.0f; t + EPS < c.elapsed; t += 0.25f) Advance(0.25f);
        EXPECT_NEAR(X(), c.expected, EPS);
        EXPECT_EQ(tween.IsAlive(), c.alive);
        EXPECT_EQ(cycles, c.cycles);
        // The endless cases would otherwise keep writing x during the following ones.
        tween.Kill();
    }
}

TEST_F(TweenLoopTest, OneLongStepCanCrossSeveralCycles) {
    int cycles = 0;
    Tween::MoveLocal(T(), Vector3(1, 0, 0), 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(INFINITE_LOOPS)
        .OnStepComplete([&] { ++cycles; });
    // Two whole cycles and half of a third in a single update; each finished cycle still reports
    // itself.
    Advance(2.5f);
    EXPECT_NEAR(X(), 0.5f, EPS);
    EXPECT_EQ(cycles, 2);
}

TEST_F(TweenLoopTest, InfiniteLoopsNeverComplete) {
    bool completed = false;
    auto tween = Tween::ScaleY(T(), 2.0f, 0.5f)
                     .SetLoops(INFINITE_LOOPS, LoopType::Yoyo)
                     .OnComplete([&] { completed = true; });
    // 30 s in frame-sized steps, which is 60 cycles of 0.5 s.
    Advance(1.0f / 60.0f, 60 * 30);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_FALSE(completed);
    EXPECT_GE(T().LocalScale().y, 1.0f - EPS);
    EXPECT_LE(T().LocalScale().y, 2.0f + EPS);
}

TEST_F(TweenLoopTest, EachCycleOfAYoyoUsesTheEaseMirrored) {
    Tween::MoveLocal(T(), Vector3(1, 0, 0), 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Advance(0.5f);
    EXPECT_NEAR(X(), 0.25f, EPS);
    // The way back retraces the curve, giving 0.75 * 0.75 = 0.5625. An ease started afresh from
    // the far end would give 1 - 0.25 * 0.25 = 0.9375.
    Advance(0.75f);  // 0.25 s into the way back: InQuad(0.75)
    EXPECT_NEAR(X(), 0.5625f, EPS);
}

}  // namespace
