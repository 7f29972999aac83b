/*
 * Runs the tutorial actions inside a real brain and checks when each one lets the sequence move
 * on. A test adds steps in order, calls StartPlay, then passes frames or raises an event and reads
 * the index of the current step. Steps that finish at once are passed in the same call, so one
 * event can move the index by more than one. The clock is the game's own time manager, so a
 * stopped time scale really holds the waits that depend on it.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/Events/Event.h"
#include "Engine/UI/Button.h"
#include "Game/Frontend/Tutorials/Actions/TutorialDragAction.h"
#include "Game/Frontend/Tutorials/Actions/TutorialSetActiveObjectAction.h"
#include "Game/Frontend/Tutorials/Actions/TutorialTimeAction.h"
#include "Game/Frontend/Tutorials/Actions/TutorialWaitForInputAction.h"
#include "Game/Frontend/Tutorials/Actions/TutorialWaitForSecondsAction.h"
#include "TutorialFixture.h"

namespace {

using namespace TutorialTesting;
using Game::TutorialBrain;

// Zero-based index of the step the brain is on. The sequence pointer is not checked, so it is
// called here only after StartPlay.
int StepOf(const TutorialBrain& brain) { return brain.Sequence()->CurrentAction(); }

class TutorialActionsTest : public TutorialFixture {
protected:
    Engine::Event<> dragged;  // a drag widget's event, as the aim surface and the joysticks raise it
};

TEST_F(TutorialActionsTest, StoppedTimeHoldsAWaitButNotADragAndTheDragStartsTimeAgain) {
    TutorialBrain& brain = Brain("Aim", 0, 0);
    Engine::SceneObject& widget = runtime.CreateObject("DragSurface");
    // The steps are numbered as added: 0 stops time, 1 waits for the drag, 2 starts time, 3 waits
    // one second.
    AddStep<Game::TutorialTimeAction>(brain, false).Construct(time);
    AddStep<Game::TutorialDragAction>(brain, dragged, widget);
    AddStep<Game::TutorialTimeAction>(brain, true).Construct(time);
    AddStep<Game::TutorialWaitForSecondsAction>(brain, 1.0f);
    StartPlay();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    // These 300 frames all run at time scale 0.
    Seconds(5.0f);
    ASSERT_EQ(StepOf(brain), 1) << "waits for the drag";

    dragged.Invoke();  // time is still stopped: a drag counts all the same
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << "the step after the drag starts time in the same call";
    // One Invoke ends step 1, runs step 2 and enters step 3, with no frame in between.
    EXPECT_EQ(StepOf(brain), 3);
    dragged.Invoke();  // a second drag is nobody's business
    EXPECT_EQ(StepOf(brain), 3);
    // 54 frames are short of the one-second wait; the 12 after them bring it to 66 frames, 1.1 s,
    // and end the tutorial.
    Seconds(0.9f);
    EXPECT_TRUE(brain.IsTutorialActive());
    Seconds(0.2f);
    EXPECT_FALSE(brain.IsTutorialActive());
    // Finishing the last step stores 1 under the brain's key, which marks the tutorial as
    // completed.
    EXPECT_EQ(store.Durable("Aim", 0), 1);
}

// The wait counts scaled time, so a sequence that stops the clock needs something to start it
// again before such a wait. Here the test does it by hand: 600 frames pass without progress, then
// 66 at normal speed are enough.
TEST_F(TutorialActionsTest, AWaitForSecondsAfterStoppedTimeNeverEndsWhileTimeStaysStopped) {
    TutorialBrain& brain = Brain("Read", 0, 0);
    AddStep<Game::TutorialTimeAction>(brain, false).Construct(time);
    AddStep<Game::TutorialWaitForSecondsAction>(brain, 1.0f);
    StartPlay();
    Seconds(10.0f);
    EXPECT_EQ(StepOf(brain), 1);
    time.ChangeTimeScaleInstant(1.0f);
    Seconds(1.1f);
    EXPECT_FALSE(brain.IsTutorialActive());
}

// Each case on a runtime of its own: a fresh clock and save.
TEST(TutorialTapWaitTest, EndsOnTheClickOrItsTimeoutAndOnlyOnce) {
    struct Case {
        const char* what;
        float timeout;
        float secondsBeforeClick;
        int stepAfterWaiting;  // 0: still waiting for the tap, 1: went on to the next wait
    };
    // A negative timeout means none, so ten seconds change nothing. In the last case 3.1 s is 186
    // frames, just past the 3 s limit.
    const Case cases[] = {
        {"no timeout: the click only", -1.0f, 10.0f, 0},
        {"clicked before the timeout", 3.0f, 1.0f, 0},
        {"the timeout came first", 3.0f, 3.1f, 1},
    };
    for (const Case& c : cases) {
        TutorialWorld world;
        TutorialBrain& brain = world.Brain("Tap", 0, 0);
        auto& button = world.runtime.CreateObject("Button").AddComponent<Engine::UI::Button>();
        world.AddStep<Game::TutorialWaitForInputAction>(brain, button, c.timeout);
        // Nobody raises this event, so the second step holds the sequence at index 1. Without it
        // the tutorial would end after the tap, and a wrong second advance would have nowhere to
        // show.
        Engine::Event<> never;
        world.AddStep<Game::TutorialDragAction>(brain, never, world.runtime.CreateObject("Widget"));
        world.StartPlay();
        world.Seconds(c.secondsBeforeClick);
        EXPECT_EQ(StepOf(brain), c.stepAfterWaiting) << c.what;
        // In the first two cases this click moves the step from 0 to 1. In the timeout case the
        // step has already ended, so the late click must leave the index at 1.
        button.OnClick.Invoke();
        EXPECT_EQ(StepOf(brain), 1) << c.what;
        button.OnClick.Invoke();  // a later click does not advance it again
        EXPECT_EQ(StepOf(brain), 1) << c.what;
        EXPECT_TRUE(brain.IsTutorialActive()) << c.what;
    }
}

TEST_F(TutorialActionsTest, AShownObjectIsHiddenFromTheStartUntilItsStepAndHiddenAgainByItsHide) {
    TutorialBrain& brain = Brain("Hint", 0, 0);
    Engine::SceneObject& hint = runtime.CreateObject("Hint");
    Engine::Event<> go;
    Engine::SceneObject& widget = runtime.CreateObject("Widget");
    AddStep<Game::TutorialDragAction>(brain, go, widget);
    AddStep<Game::TutorialSetActiveObjectAction>(brain, hint, true);
    // Both drag steps listen to the same event. The first Invoke must finish only the earlier one,
    // although this one begins during that very call.
    AddStep<Game::TutorialDragAction>(brain, go, widget);
    AddStep<Game::TutorialSetActiveObjectAction>(brain, hint, false);
    StartPlay();
    EXPECT_FALSE(hint.ActiveSelf()) << "hidden from the start of the tutorial";
    go.Invoke();
    EXPECT_TRUE(hint.ActiveSelf());
    go.Invoke();
    EXPECT_FALSE(hint.ActiveSelf());
    // The hide step finishes at once and is the last, so the second drag also ends the tutorial.
    EXPECT_FALSE(brain.IsTutorialActive());
}

}  // namespace
