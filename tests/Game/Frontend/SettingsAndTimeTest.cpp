/*
 * Tests time scaling, the per-frame tick and the debug switch on a bare runtime, without scenes or
 * the game's composition. The time manager writes the engine's global time scale and fixed step
 * and then tells its listeners, while the update provider is a component that passes on the
 * frame's delta whenever the runtime steps. Because the time values are global, they are read back
 * through Engine::Time and not from the manager.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Game/Backend/GameSettings.h"
#include "Game/Frontend/TimeManager.h"
#include "Game/Utilities/UpdateProvider.h"

namespace {

// Keeps the received values in order of arrival, so a test can check their number and sequence as
// well as the values; it serves for time scales and for tick deltas alike.
struct ScaleListener {
    std::vector<float> seen;
    void Changed(float scale) { seen.push_back(scale); }
};

TEST(TimeManager, InstantChangeSetsScaleAndFixedStepThenNotifies) {
    Engine::Runtime rt;
    auto& provider = rt.CreateObject("tick").AddComponent<Game::UpdateProvider>();
    Game::TimeManager manager;
    manager.Construct(provider);
    ScaleListener listener;
    manager.OnChangeTimescale().Add<&ScaleListener::Changed>(&listener);

    manager.ChangeTimeScaleInstant(0.0f);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    // The fixed step follows the scale as 0.02 * scale: 0 here, and 0.02 again at scale 1.
    EXPECT_EQ(Engine::Time::FixedDeltaTime(), 0.0f);
    manager.ChangeTimeScaleInstant(1.0f);
    EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.02f);
    EXPECT_EQ(listener.seen, (std::vector<float>{0.0f, 1.0f}));

    // Only the target is stored by this call. Ten frames with the provider ticking leave the scale
    // at 1, because the change moves on only when UpdateTimeScale is called.
    manager.ChangeTimeScaleSmooth(0.25f, 2.0f);
    for (int i = 0; i < 10; ++i) rt.Step(1.0f / 60.0f);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);  // nothing runs the smooth change
    EXPECT_EQ(manager.TargetTimeScale(), 0.25f);
}

TEST(TimeManager, UpdateRoutineStepsTowardTheTarget) {
    Engine::Runtime rt;
    // Construct is not called, so no provider is involved and the test makes the update step by
    // hand.
    Game::TimeManager manager;
    manager.ChangeTimeScaleSmooth(0.0f, 0.5f);
    rt.Step(0.1f);  // unscaled frame time 0.1 s: one step of 0.2
    // The step is the frame time over the transition time, 0.1 / 0.5 = 0.2, which takes the scale
    // from 1 to 0.8 and the fixed step to 0.02 * 0.8 = 0.016.
    manager.UpdateTimeScale();
    EXPECT_NEAR(Engine::Time::TimeScale(), 0.8f, 1e-5);
    EXPECT_NEAR(Engine::Time::FixedDeltaTime(), 0.016f, 1e-6);

    Engine::LogCapture log;
    // A transition time of zero has no step size; it is logged as an error and the scale goes
    // straight to its target, from 0.8 to 1.
    manager.ChangeTimeScaleSmooth(1.0f, 0.0f);
    manager.UpdateTimeScale();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Transition time cannot be null."));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST(TimeManager, OutlivedTickSubscriptionIsHarmless) {
    Engine::Runtime rt;
    auto& provider = rt.CreateObject("tick").AddComponent<Game::UpdateProvider>();
    {
        Game::TimeManager manager;
        manager.Construct(provider);  // never unsubscribes
    }
    rt.Step(1.0f / 60.0f);  // must not call into the destroyed manager (ASan would report it)
    ScaleListener other;
    // Adds a live subscription that does nothing, so the count below tells the two apart: 2 would
    // mean that the destroyed manager's entry was still there.
    provider.OnUpdate().Add(Engine::Delegate<float>::FromFunctor(&other, [](float) {}));
    EXPECT_EQ(provider.OnUpdate().Count(), 1);  // the dead subscription was pruned
}

// The model ticks by what the provider reports, so it must be the frame's scaled time: enemies and
// statuses stand still at time scale 0 and slow down with it.
TEST(UpdateProvider, EachFrameReportsTheFramesScaledDelta) {
    Engine::Runtime rt;
    auto& provider = rt.CreateObject("tick").AddComponent<Game::UpdateProvider>();
    ScaleListener ticks;
    provider.OnUpdate().Add<&ScaleListener::Changed>(&ticks);
    // The scale is set before the step it applies to. A scale of 0 still produces a tick, with a
    // delta of 0, hence three entries.
    for (float scale : {1.0f, 0.5f, 0.0f}) {
        Engine::Time::SetTimeScale(scale);
        rt.Step(0.1f);
    }
    ASSERT_EQ(ticks.seen.size(), 3u);
    EXPECT_FLOAT_EQ(ticks.seen[0], 0.1f);
    EXPECT_FLOAT_EQ(ticks.seen[1], 0.05f);
    EXPECT_FLOAT_EQ(ticks.seen[2], 0.0f);
    // The loop ends at scale 0, which would otherwise stay in the global time for whatever test
    // runs next.
    Engine::Time::Reset();
}

struct DebugListener {
    int calls = 0;
    void Enabled() { ++calls; }
};

TEST(GameSettings, EnableDebugModeFiresEveryTimeAndLogs) {
    Game::GameSettings settings;
    EXPECT_FALSE(settings.IsDebugMode());
    EXPECT_FALSE(settings.IsEndlessMode());
    EXPECT_FALSE(settings.GamePaused());
    DebugListener listener;
    settings.OnEnableDebugMode().Add<&DebugListener::Enabled>(&listener);
    Engine::LogCapture log;
    settings.EnableDebugMode();
    // The second call changes no flag, yet it must notify and log again: the event reports the
    // call, not a change of state.
    settings.EnableDebugMode();
    EXPECT_TRUE(settings.IsDebugMode());
    EXPECT_EQ(listener.calls, 2);
    EXPECT_EQ(log.Count("Debug mode enabled"), 2);
}

}  // namespace
