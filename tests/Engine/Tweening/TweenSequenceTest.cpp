/*
 * Checks sequences, which place tweens, pauses and callbacks on one timeline and drive them from
 * it. The tests build a sequence from short linear moves and scales, advance the manager and
 * compare the object with the state expected at that point of the timeline. Moving and scaling
 * touch different properties, so x and scale show separately which part is running. Callbacks
 * write to a shared log whose order is compared. The later tests cover who controls a part once it
 * has been added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"

namespace {

using Engine::Ease;
using Engine::INFINITE_LOOPS;
using Engine::LoopType;
using Engine::Tween;
using Engine::Vector3;
using TweenTesting::EPS;

class TweenSequenceTest : public TweenTesting::TweenFixture {
protected:
    Engine::TweenHandle MoveX(float x, float duration) {
        return Tween::MoveLocal(T(), Vector3(x, 0, 0), duration).SetEase(Ease::Linear);
    }
    Engine::TweenHandle ScaleTo(float s, float duration) { return Tween::Scale(T(), s, duration).SetEase(Ease::Linear); }
    // One axis is enough, since ScaleTo scales uniformly.
    float S() { return T().LocalScale().x; }
    std::vector<std::string> log;
};

TEST_F(TweenSequenceTest, PlaysItsPartsInOrderWithIntervalsAndCallbacks) {
    auto seq = Tween::Sequence()
                   .Append(MoveX(1.0f, 1.0f))
                   .AppendInterval(0.5f)
                   .AppendCallback([&] { log.push_back("callback"); })
                   .Append(ScaleTo(2.0f, 1.0f))
                   .OnComplete([&] { log.push_back("complete"); });
    // 1 + 0.5 + 1; the callback takes no time.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

    struct Expect {
        float x, scale;
        std::vector<std::string> log;
    };
    // One row for each 0.5 s step, from 0.5 to 2.5 s, with the whole log so far.
    const Expect afterEachHalfSecond[] = {
        {0.5f, 1.0f, {}},
        {1.0f, 1.0f, {}},
        {1.0f, 1.0f, {"callback"}},  // the interval ends at 1.5 s
        {1.0f, 1.5f, {"callback"}},
        {1.0f, 2.0f, {"callback", "complete"}},
    };
    for (const auto& e : afterEachHalfSecond) {
        Advance(0.5f);
        EXPECT_NEAR(X(), e.x, EPS);
        EXPECT_NEAR(S(), e.scale, EPS);
        EXPECT_EQ(log, e.log);
    }
    EXPECT_FALSE(seq.IsAlive());
}

TEST_F(TweenSequenceTest, JoinedTweensRunTogether) {
    // Join starts the scale together with the move before it, and the next Append begins after
    // both, at 1 s.
    Tween::Sequence().Append(MoveX(2.0f, 1.0f)).Join(ScaleTo(3.0f, 1.0f)).Append(MoveX(0.0f, 1.0f));
    Advance(0.5f);
    EXPECT_NEAR(X(), 1.0f, EPS);
    EXPECT_NEAR(S(), 2.0f, EPS);
    Advance(1.0f);
    EXPECT_NEAR(X(), 1.0f, EPS);  // halfway back from 2
    EXPECT_NEAR(S(), 3.0f, EPS);
}

TEST_F(TweenSequenceTest, ALaterPartStartsFromWhereTheEarlierOneEnded) {
    Tween::Sequence().Append(ScaleTo(2.0f, 1.0f)).Append(ScaleTo(0.5f, 1.0f));
    Advance(1.5f);
    // Halfway from 2 to 0.5. Had the second part taken its start at creation, it would run from 1
    // and give 0.75.
    EXPECT_NEAR(S(), 1.25f, EPS);
}

TEST_F(TweenSequenceTest, RestartLoopsBeginEachCycleFromTheFirstStartValue) {
    // A pulse: min -> max -> min, forever.
    int cycles = 0, startCallbacks = 0;
    Tween::Sequence()
        .AppendCallback([&] { ++startCallbacks; })
        .Append(ScaleTo(2.0f, 0.5f))
        .Append(ScaleTo(1.0f, 0.5f))
        .SetLoops(INFINITE_LOOPS)
        .OnStepComplete([&] { ++cycles; });
    // A cycle lasts 1 s, or four steps. The nine steps end a quarter second into the third cycle.
    const float expected[] = {1.5f, 2.0f, 1.5f, 1.0f, 1.5f, 2.0f, 1.5f, 1.0f, 1.5f};
    for (float e : expected) {
        Advance(0.25f);
        EXPECT_NEAR(S(), e, EPS);
    }
    EXPECT_EQ(cycles, 2);
    EXPECT_EQ(startCallbacks, 3);  // once per cycle, the third cycle included
}

TEST_F(TweenSequenceTest, RestartLoopsRewindPartsThatDoNotEndWhereTheyBegan) {
    // The ghost hint: glide through points, rest, jump back to the first point.
    Tween::Sequence().Append(MoveX(1.0f, 1.0f)).Append(MoveX(2.0f, 1.0f)).AppendInterval(0.5f).SetLoops(2);
    // Inside the closing interval, so x rests at 2.
    Advance(2.25f);
    EXPECT_NEAR(X(), 2.0f, EPS);
    Advance(0.5f);  // 0.25 s into the second cycle
    // The second cycle moves from 0 again. Without the rewind the first move would start from 2
    // and x would be 1.75.
    EXPECT_NEAR(X(), 0.25f, EPS);
    // Well past the end at 5 s: the last cycle is not rewound, so x stays at the final point.
    Advance(5.0f);
    EXPECT_NEAR(X(), 2.0f, EPS);
}

TEST_F(TweenSequenceTest, RestartLoopsPutLaterPartsBackBeforeTheyAreReached) {
    Tween::Sequence().Append(MoveX(1.0f, 1.0f)).Append(ScaleTo(2.0f, 1.0f)).SetLoops(2);
    Advance(1.75f);
    EXPECT_NEAR(S(), 1.75f, EPS);
    Advance(0.5f);  // 0.25 s into the second cycle: the scale has not started again
    EXPECT_NEAR(X(), 0.25f, EPS);
    // The rewind covers all parts when the cycle begins, not each one when its turn comes;
    // otherwise the scale would still be 2 here.
    EXPECT_NEAR(S(), 1.0f, EPS);
}

TEST_F(TweenSequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    auto seq = Tween::Sequence().Append(MoveX(1.0f, 1.0f)).Append(ScaleTo(2.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
    // The timeline is 2 s long, so 2.5 s elapsed is position 1.5 on the way back.
    Advance(2.5f);  // half a second back into the scale
    EXPECT_NEAR(S(), 1.5f, EPS);
    EXPECT_NEAR(X(), 1.0f, EPS);
    // Position 0.5: the scale has been taken back to its start and the move is half undone.
    Advance(1.0f);
    EXPECT_NEAR(S(), 1.0f, EPS);
    EXPECT_NEAR(X(), 0.5f, EPS);
    Advance(1.0f);
    EXPECT_NEAR(X(), 0.0f, EPS);
    EXPECT_FALSE(seq.IsAlive());
}

TEST_F(TweenSequenceTest, EaseAppliesToTheWholeTimeline) {
    Tween::Sequence().Append(MoveX(1.0f, 1.0f)).Append(MoveX(2.0f, 1.0f)).SetEase(Ease::OutQuad);
    Advance(1.0f);  // half the time, OutQuad(0.5) = 0.75 of the timeline = 1.5 s
    EXPECT_NEAR(X(), 1.5f, EPS);
}

TEST_F(TweenSequenceTest, PartsKeepTheirOwnEase) {
    Tween::Sequence().AppendInterval(1.0f).Append(Tween::MoveLocal(T(), Vector3(1, 0, 0), 1.0f).SetEase(Ease::InQuad));
    // Half of the move, where InQuad gives 0.25. The sequence has no ease set and must run its
    // timeline linearly for this to hold.
    Advance(1.5f);
    EXPECT_NEAR(X(), 0.25f, EPS);
}

TEST_F(TweenSequenceTest, PartsWithDelaysAndLoopsTakeTheirWholeLength) {
    auto seq = Tween::Sequence()
                   .Append(MoveX(1.0f, 0.5f).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo))
                   .Append(ScaleTo(2.0f, 1.0f));
    // The delay counts once and the loops twice: 0.5 + 2 * 0.5 = 1.5 s, then 1 s of scaling.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    // Still in the part's delay.
    Advance(0.25f);
    EXPECT_NEAR(X(), 0.0f, EPS);
    Advance(0.5f);
    EXPECT_NEAR(X(), 0.5f, EPS);
    Advance(0.5f);
    EXPECT_NEAR(X(), 0.5f, EPS);  // on the way back
    // At 2 s the yoyo has been over for half a second and the scale is halfway.
    Advance(0.75f);
    EXPECT_NEAR(X(), 0.0f, EPS);
    EXPECT_NEAR(S(), 1.5f, EPS);
}

TEST_F(TweenSequenceTest, NestedSequencePlaysInsideItsParent) {
    auto inner = Tween::Sequence().Append(MoveX(1.0f, 1.0f)).AppendCallback([&] { log.push_back("inner"); });
    // The inner sequence takes up its 1 s like any other part, so the outer move runs from 1 to 2
    // during the second one.
    Tween::Sequence().Append(inner).Append(MoveX(2.0f, 1.0f)).OnComplete([&] { log.push_back("outer"); });
    Advance(1.5f);
    EXPECT_NEAR(X(), 1.5f, EPS);
    EXPECT_EQ(log, (std::vector<std::string>{"inner"}));
    Advance(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(TweenSequenceTest, CallbacksAtTheSameTimeRunInTheOrderAdded) {
    Tween::Sequence()
        .AppendCallback([&] { log.push_back("a"); })
        .AppendCallback([&] { log.push_back("b"); })
        .InsertCallback(0.0f, [&] { log.push_back("c"); });
    Advance(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TweenSequenceTest, AStartedSequenceRefusesNewParts) {
    Engine::LogCapture capture;
    auto seq = Tween::Sequence().Append(MoveX(1.0f, 1.0f));
    Advance(0.25f);
    auto late = MoveX(5.0f, 1.0f);
    seq.Append(late);
    // Unchanged, because the refused part adds no length.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "[Tween]"));
    EXPECT_TRUE(late.IsAlive());  // it stays a tween of its own
}

TEST_F(TweenSequenceTest, KillingTheSequenceKillsItsParts) {
    auto part = MoveX(1.0f, 1.0f);
    auto seq = Tween::Sequence().Append(part);
    Advance(0.5f);
    seq.Kill();
    EXPECT_FALSE(part.IsAlive());
    Advance(0.5f);
    // The position stays where the kill caught it; neither the sequence nor the part moves it
    // further.
    EXPECT_NEAR(X(), 0.5f, EPS);
}

TEST_F(TweenSequenceTest, PartsAreDrivenOnlyByTheirSequence) {
    auto part = MoveX(1.0f, 1.0f);
    auto seq = Tween::Sequence().AppendInterval(1.0f).Append(part);
    // Both calls on the part are ignored, as the move halfway through at 1.5 s shows below.
    part.Kill();  // belongs to the sequence now
    part.Pause();
    Advance(0.5f);
    EXPECT_NEAR(X(), 0.0f, EPS);  // not playing on its own
    Advance(1.0f);
    EXPECT_NEAR(X(), 0.5f, EPS);
    EXPECT_TRUE(part.IsAlive());
    EXPECT_TRUE(seq.IsAlive());
}

}  // namespace
