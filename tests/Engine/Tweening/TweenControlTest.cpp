/*
 * Checks how tweens are steered from outside: killing, pausing, restarting, reversing, and what
 * handles report afterwards. Most tests animate the fixture's object through a linear move,
 * advance the manager by a fixed time and compare position or scale with a simple fraction. Others
 * destroy targets or change tweens from inside callbacks, to pin down what an update pass must
 * survive. The tests that need no runtime, or need to control its lifetime, use plain TEST instead
 * of the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TweenFixture.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;
using Engine::TweenHandle;
using Engine::Vector3;
using TweenTesting::EPS;

class TweenControlTest : public TweenTesting::TweenFixture {
protected:
    // The linear ease makes x the elapsed fraction of the way, so expectations can be worked out
    // directly: from 1 to 3, half the duration gives 2.
    TweenHandle MoveX(float x, float duration) {
        return Tween::MoveLocal(T(), Vector3(x, 0, 0), duration).SetEase(Ease::Linear);
    }
};

TEST_F(TweenControlTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    int completions = 0;
    auto stopped = MoveX(1.0f, 1.0f).OnComplete([&] { ++completions; });
    Advance(0.25f);
    stopped.Kill();
    // Long enough to pass the original end, so a tween that was still running would show as x = 1.
    Advance(1.0f);
    EXPECT_NEAR(X(), 0.25f, EPS);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(stopped.IsAlive());

    // Starts from 0.25, where the killed tween left the object.
    auto finished = MoveX(4.0f, 1.0f).OnComplete([&] { ++completions; });
    Advance(0.25f);
    // Completing on kill writes the end value and fires OnComplete, which is why the shared
    // counter goes from 0 to 1 here.
    Tween::Kill(finished, true);
    EXPECT_NEAR(X(), 4.0f, EPS);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(finished.IsAlive());
}

// A component with one float to animate. It serves as a tween target distinct from the transform
// of the object it sits on.
class Owner : public Engine::Component {
public:
    float value = 0.0f;
};

TEST_F(TweenControlTest, KillByTargetTakesOnlyThatTargetsTweens) {
    Engine::SceneObject& other = runtime.CreateObject("other");
    Owner& owner = object.AddComponent<Owner>();
    auto move = MoveX(1.0f, 1.0f);
    auto scale = Tween::Scale(T(), 2.0f, 1.0f);
    auto value = Tween::To(owner, [&] { return owner.value; }, [&](float v) { owner.value = v; }, 1.0f, 1.0f);
    auto elsewhere = Tween::Move(other.GetTransform(), Vector3(1, 0, 0), 1.0f);
    // A delayed call made this way names no target, so SetTarget is what lets the kill by
    // transform find it.
    auto linked = Tween::DelayedCall(1.0f, [] {}).SetTarget(T());

    // The component sits on the same object, yet killing by it leaves the transform's tweens
    // running.
    EXPECT_EQ(Tween::Kill(owner), 1);
    EXPECT_FALSE(value.IsAlive());
    EXPECT_TRUE(move.IsAlive());
    // A transform and its scene object are one target.
    EXPECT_TRUE(Tween::IsTweening(object));
    // The three are move, scale and linked. The value tween is already gone, and elsewhere belongs
    // to another object.
    EXPECT_EQ(Tween::Kill(T()), 3);
    EXPECT_FALSE(move.IsAlive());
    EXPECT_FALSE(scale.IsAlive());
    EXPECT_FALSE(linked.IsAlive());
    EXPECT_TRUE(elsewhere.IsAlive());
    EXPECT_EQ(Tween::Kill(object), 0);
    EXPECT_FALSE(Tween::IsTweening(object));
}

TEST_F(TweenControlTest, ADestroyedTargetStopsItsTweensSilently) {
    Engine::SceneObject& doomed = runtime.CreateObject("doomed");
    Owner& owner = doomed.AddComponent<Owner>();
    int callbacks = 0;
    auto move = Tween::Move(doomed.GetTransform(), Vector3(5, 0, 0), 1.0f).OnComplete([&] { ++callbacks; });
    auto value = Tween::To(owner, [&] { return owner.value; }, [&](float v) { owner.value = v; }, 1.0f, 1.0f)
                     .OnUpdate([&] { ++callbacks; });
    auto timer = Tween::DelayedCall(owner, 0.5f, [&] { ++callbacks; });
    // A sequence goes on with its other parts.
    auto seq = Tween::Sequence()
                   .Append(Tween::Scale(doomed.GetTransform(), 3.0f, 1.0f))
                   .Join(Tween::Scale(T(), 3.0f, 1.0f).SetEase(Ease::Linear));
    // The tweens are not killed by hand. The manager has to notice by itself that their target has
    // gone.
    runtime.Destroy(doomed);
    Frame(0.25f);  // the object is freed at the end of this frame
    // Updates during the frame in which the object was still there may count, so only calls after
    // it was freed are checked.
    callbacks = 0;
    Frame(0.25f, 8);  // ASan reports any write to the freed transform or component
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(move.IsAlive());
    EXPECT_FALSE(value.IsAlive());
    EXPECT_FALSE(timer.IsAlive());
    // The joined part on the living object still reaches its end although its neighbour lost its
    // target.
    EXPECT_NEAR(T().LocalScale().x, 3.0f, EPS);
    EXPECT_FALSE(seq.IsAlive());
}

TEST_F(TweenControlTest, RestartGoesBackToTheStartAndReplaysTheDelay) {
    T().SetLocalPosition(Vector3(1, 0, 0));
    auto tween = MoveX(3.0f, 1.0f).SetDelay(0.5f);
    // Half a second of delay, then half of the move from 1 to 3.
    Advance(1.0f);
    EXPECT_NEAR(X(), 2.0f, EPS);
    tween.Restart();
    // The start value is back at once, before any further update.
    EXPECT_NEAR(X(), 1.0f, EPS);
    Advance(0.5f);
    EXPECT_NEAR(X(), 1.0f, EPS);  // waiting out the delay again
    Advance(0.25f);
    EXPECT_NEAR(X(), 1.5f, EPS);
    // Passing false skips the delay. With the delay, x would still be 1 after the next quarter
    // second.
    tween.Restart(false);
    Advance(0.25f);
    EXPECT_NEAR(X(), 1.5f, EPS);
}

TEST_F(TweenControlTest, SequenceRestartRewindsEveryPart) {
    int starts = 0;
    auto seq = Tween::Sequence()
                   .AppendCallback([&] { ++starts; })
                   .Append(MoveX(1.0f, 1.0f))
                   .Append(Tween::Scale(T(), 2.0f, 1.0f).SetEase(Ease::Linear));
    // The move is done and the scale is halfway, so Restart has both a finished and a running part
    // to rewind.
    Advance(1.5f);
    seq.Restart();
    EXPECT_NEAR(X(), 0.0f, EPS);
    EXPECT_NEAR(T().LocalScale().x, 1.0f, EPS);
    Advance(0.5f);
    EXPECT_NEAR(X(), 0.5f, EPS);
    // Once in the first play and once after the restart: rewinding makes the callback due again.
    EXPECT_EQ(starts, 2);
}

TEST_F(TweenControlTest, PlayBackwardsReturnsToTheStartAndWaitsThere) {
    auto tween = MoveX(1.0f, 1.0f);
    Advance(0.5f);
    tween.PlayBackwards();
    Advance(0.25f);
    EXPECT_NEAR(X(), 0.25f, EPS);
    EXPECT_TRUE(tween.IsBackwards());
    // Twice the time needed to get back. The tween must stop at its start value, and unlike a
    // forward finish this does not kill it, so PlayForward can still use it.
    Advance(0.5f);
    EXPECT_NEAR(X(), 0.0f, EPS);
    EXPECT_TRUE(tween.IsAlive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.PlayForward();
    Advance(0.25f);
    EXPECT_NEAR(X(), 0.25f, EPS);
}

TEST_F(TweenControlTest, CreatedPausedItWaitsAndReadsItsStartWhenPlayed) {
    auto tween = MoveX(3.0f, 1.0f).Pause();
    Advance(0.5f);
    EXPECT_NEAR(X(), 0.0f, EPS);
    EXPECT_TRUE(tween.IsAlive());
    EXPECT_FALSE(tween.IsPlaying());
    // Moved while paused. The start is read when play begins, so the halfway point is 2; a start
    // read at creation would give 1.5.
    T().SetLocalPosition(Vector3(1, 0, 0));
    tween.Play();
    Advance(0.5f);
    EXPECT_NEAR(X(), 2.0f, EPS);
}

TEST_F(TweenControlTest, WithoutAutoKillACompletedTweenStaysForRestart) {
    int completions = 0;
    auto kept = MoveX(1.0f, 1.0f).SetAutoKill(false).OnComplete([&] { ++completions; });
    auto dropped = Tween::Scale(T(), 2.0f, 1.0f);
    Advance(1.0f);
    EXPECT_FALSE(dropped.IsAlive());
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_TRUE(kept.IsComplete());
    EXPECT_FALSE(kept.IsPlaying());
    // A completed tween that is kept must not fire OnComplete again on later updates.
    Advance(1.0f);
    EXPECT_EQ(completions, 1);
    kept.Restart();
    Advance(0.5f);
    EXPECT_NEAR(X(), 0.5f, EPS);
    Advance(0.5f);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(kept.IsAlive());
}

TEST_F(TweenControlTest, PressTweenShrinksOnPressAndGrowsBackOnReleaseWhilePaused) {
    // SetUpdate(true) puts the tween on the unscaled clock, so it runs with the time scale at
    // zero. SetAutoKill(false) keeps it for repeated presses, and Pause stops it from shrinking
    // the object before the first one.
    auto press = Tween::Scale(T(), 0.9f, 0.1f)
                     .SetEase(Ease::InOutSine)
                     .SetUpdate(true)
                     .SetAutoKill(false)
                     .Pause();
    Engine::Time::SetTimeScale(0.0f);
    Frame(0.05f, 3);
    EXPECT_NEAR(T().LocalScale().x, 1.0f, EPS);
    press.Restart();  // pointer down
    Frame(0.05f);
    // Half of 0.1 s, where InOutSine is 0.5: halfway between 1.0 and 0.9.
    EXPECT_NEAR(T().LocalScale().x, 0.95f, EPS);
    press.PlayBackwards();  // pointer up halfway
    // Reversing goes on from the current point, so half the duration is enough to get back.
    Frame(0.05f);
    EXPECT_NEAR(T().LocalScale().x, 1.0f, EPS);
    press.Restart();
    Frame(0.05f, 3);
    EXPECT_NEAR(T().LocalScale().x, 0.9f, EPS);
    press.PlayBackwards();
    Frame(0.05f, 2);
    EXPECT_NEAR(T().LocalScale().x, 1.0f, EPS);
    EXPECT_TRUE(press.IsAlive());
}

TEST_F(TweenControlTest, DeadHandlesAreHarmless) {
    TweenHandle never;
    auto killed = MoveX(1.0f, 1.0f);
    killed.Kill();
    for (TweenHandle* h : {&never, &killed}) {
        // The callback fails the test if it is ever run, and both Complete and Kill(true) below
        // would run it on a live tween.
        h->SetEase(Ease::InQuad).SetLoops(3).SetDelay(1).OnComplete([] { FAIL(); }).Pause().Play();
        h->Restart();
        h->PlayBackwards();
        h->Complete();
        h->Kill(true);
        EXPECT_FALSE(h->IsAlive());
        EXPECT_FALSE(h->IsPlaying());
        EXPECT_EQ(h->Duration(), 0.0f);
    }
    // The freed slot is reused by the next tween; the old handle must not reach it.
    Advance(0.0f);
    auto fresh = MoveX(2.0f, 1.0f);
    killed.Kill();
    killed.Pause();
    // Reaching 1, half of the way to 2, shows that neither Kill nor Pause through the old handle
    // touched the new tween.
    Advance(0.5f);
    EXPECT_TRUE(fresh.IsAlive());
    EXPECT_NEAR(X(), 1.0f, EPS);
}

TEST(TweenHandleLifetime, HandlesOutliveTheirManager) {
    Engine::Log::SetConsoleEnabled(false);
    TweenHandle handle;
    {
        // Lives only in this block, so the handle outside it is left without a manager. The
        // fixture would keep a runtime alive throughout.
        Engine::Runtime runtime;
        handle = Tween::DelayedCall(1.0f, [] {}).SetAutoKill(false);
        EXPECT_TRUE(handle.IsAlive());
    }
    EXPECT_FALSE(handle.IsAlive());
    handle.Kill();
    handle.Restart();
    Engine::Log::SetConsoleEnabled(true);
}

TEST(TweenHandleLifetime, WithoutARuntimeCallsLogAndReturnDeadHandles) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::LogCapture capture;
    // The rest means nothing if a runtime is current, so the test stops here in that case.
    ASSERT_FALSE(Engine::Runtime::HasCurrent());
    bool called = false;
    auto handle = Tween::DelayedCall(0.0f, [&] { called = true; });
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "[Tween]"));
    EXPECT_EQ(Tween::KillAll(), 0);
    EXPECT_FALSE(called);
    Engine::Log::SetConsoleEnabled(true);
}

TEST_F(TweenControlTest, CallbacksMayKillAndCreateTweensFreely) {
    // Growth of the record store while a callback runs must not disturb the running tween.
    std::vector<TweenHandle> spawned;
    TweenHandle self;
    int updates = 0;
    auto victim = Tween::Scale(T(), 2.0f, 1.0f);
    // The lambda captures self by reference, so when it runs it sees the handle assigned by this
    // statement.
    self = MoveX(1.0f, 1.0f).OnUpdate([&] {
        ++updates;
        for (int i = 0; i < 300; ++i) spawned.push_back(Tween::DelayedCall(0.1f, [] {}));
        self.OnUpdate([] {});  // replacing its own callback while it runs
        victim.Kill();
        self.Kill();
    });
    Advance(0.25f);
    EXPECT_EQ(updates, 1);
    // The step's value is written before OnUpdate runs, so killing itself there still leaves x at
    // 0.25.
    EXPECT_NEAR(X(), 0.25f, EPS);
    EXPECT_FALSE(self.IsAlive());
    EXPECT_FALSE(victim.IsAlive());
    EXPECT_TRUE(spawned.front().IsAlive());  // created during the pass: waiting for the next one
    Advance(0.25f);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(spawned.front().IsAlive());
    EXPECT_FALSE(spawned.back().IsAlive());
}

TEST_F(TweenControlTest, ASequenceCallbackMayKillItsOwnSequence) {
    int after = 0;
    auto seq = Tween::Sequence();
    // The callback captures seq by reference, which is why the sequence is stored in a variable
    // before its parts are added.
    seq.Append(MoveX(1.0f, 1.0f)).AppendCallback([&] { seq.Kill(); }).AppendCallback([&] { ++after; });
    seq.Append(Tween::Scale(T(), 2.0f, 1.0f));
    // One step crosses the callback at 1 s and reaches into the scale. The kill must cut the step
    // short: the second callback does not run and the scale stays at 1 instead of 1.5.
    Advance(1.5f);
    EXPECT_FALSE(seq.IsAlive());
    EXPECT_EQ(after, 0);
    EXPECT_NEAR(T().LocalScale().x, 1.0f, EPS);
}

TEST_F(TweenControlTest, RecordsAreReusedInsteadOfPiling) {
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 200; ++i) Tween::MoveLocal(T(), Vector3(float(i), 0, 0), 0.1f);
        Advance(0.05f);
        Advance(0.05f);
        EXPECT_EQ(tweens.AliveCount(), 0);
    }
    // The 20 rounds create 4000 tweens with at most 200 alive at once, so the store may not grow
    // beyond one round's worth.
    EXPECT_LE(tweens.Capacity(), 200u);
}

// A system whose frame work starts a tween: the facade then adds the manager during the systems pass.
class Starter : public Engine::RuntimeSystem {
public:
    explicit Starter(Engine::Transform& t) : _t(t) {}
    void Frame(Engine::Runtime&, float, float) override {
        // Later frames skip this, so the handle stays that of the first tween.
        if (!started) handle = Tween::MoveLocal(_t, Vector3(1, 0, 0), 1.0f).SetEase(Ease::Linear);
        started = true;
    }
    bool started = false;
    TweenHandle handle;

private:
    Engine::Transform& _t;
};

TEST(TweenManagerLazy, TheFacadeAddsTheManagerOnFirstUse) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Runtime runtime;
    Engine::SceneObject& object = runtime.CreateObject("o");
    auto& starter = runtime.AddSystem<Starter>(object.GetTransform());
    // Fill the system list to its capacity (1, 2, 4, ...) so adding the manager moves the list.
    for (int i = 0; i < 3; ++i) runtime.AddSystem<Engine::RuntimeSystem>();
    // No manager exists until this step, in which the starter creates its tween.
    runtime.Step(0.25f);
    Engine::TweenManager* manager = runtime.GetSystem<Engine::TweenManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(Tween::Manager(), manager);
    EXPECT_TRUE(starter.handle.IsAlive());
    runtime.Step(0.25f);
    runtime.Step(0.25f);
    // Created outside the tween pass, so it already ran in the first frame.
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 0.75f, EPS);
    Engine::Log::SetConsoleEnabled(true);
}

}  // namespace
