#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/ObjectBase.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Tweening/TweenManager.h"
#include "Game/Frontend/TweenDelayedCalls.h"

namespace {

struct Owner : Engine::ObjectBase {};

// The model's real-time delays over the engine's tweening, driven by whole frames of the runtime.
class TweenDelayedCallsTest : public ::testing::Test {
protected:
    TweenDelayedCallsTest() { runtime.AddSystem<Engine::TweenManager>(); }
    ~TweenDelayedCallsTest() override { Engine::Time::Reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(0.25f);
    }

    Engine::Runtime runtime;
    Game::TweenDelayedCalls calls;
    int ran = 0;
};

TEST_F(TweenDelayedCallsTest, RunsOnceOnRealTimeWhileTheGameIsFrozen) {
    Owner owner;
    calls.CallAfterUnscaled(owner, 1.0f, [this] { ++ran; });
    Engine::Time::SetTimeScale(0.0f);  // the end of a run freezes the clock; its delay must not
    Frames(3);
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 1);
    Frames(8);
    EXPECT_EQ(ran, 1);
}

TEST_F(TweenDelayedCallsTest, ACancelledOrOrphanedCallNeverRuns) {
    struct Case {
        const char* what;
        bool cancel;
        bool destroyOwner;
    };
    for (const Case c : {Case{"cancelled", true, false}, Case{"owner destroyed", false, true}}) {
        ran = 0;
        auto owner = std::make_unique<Owner>();
        Game::DelayedCall pending = calls.CallAfterUnscaled(*owner, 0.5f, [this] { ++ran; });
        Frames(1);
        if (c.cancel) pending.Cancel();
        if (c.destroyOwner) owner.reset();
        Frames(4);
        EXPECT_EQ(ran, 0) << c.what;
        pending.Cancel();  // again, or after the tween died: harmless
    }
}

TEST_F(TweenDelayedCallsTest, CancellingAfterTheCallRanChangesNothing) {
    Owner owner;
    Game::DelayedCall pending = calls.CallAfterUnscaled(owner, 0.25f, [this] { ++ran; });
    Frames(2);
    ASSERT_EQ(ran, 1);
    pending.Cancel();
    // A later call is not touched by the spent handle.
    calls.CallAfterUnscaled(owner, 0.25f, [this] { ++ran; });
    pending.Cancel();
    Frames(2);
    EXPECT_EQ(ran, 2);
}

}  // namespace
