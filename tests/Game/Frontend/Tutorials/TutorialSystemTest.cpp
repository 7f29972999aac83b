/*
 * Checks which tutorials the system starts for the biome and level being played, and what it
 * leaves in the save. Each test prepares the fakes and the brains first, because the choice is
 * made when StartPlay begins the gameplay and runs a frame. Raising the shared drag then finishes
 * the waiting steps, and each finished brain records its completion in the store. Tutorials that
 * were not chosen stay switched off and record nothing.
 */
#include <gtest/gtest.h>

#include "Engine/Events/Event.h"
#include "Game/Frontend/Tutorials/Actions/TutorialDragAction.h"
#include "Game/Frontend/Tutorials/Actions/TutorialWaitForSecondsAction.h"
#include "TutorialFixture.h"

namespace {

using namespace TutorialTesting;
using Game::TutorialBrain;

class TutorialSystemTest : public TutorialFixture {
protected:
    // Gives the brain a single step that waits for the shared drag, so one Invoke finishes every
    // running tutorial made this way.
    TutorialBrain& Waiting(const std::string& key, int biome, int level) {
        TutorialBrain& brain = Brain(key, biome, level);
        AddStep<Game::TutorialDragAction>(brain, drag, runtime.CreateObject("Widget"));
        return brain;
    }
    Engine::Event<> drag;
};

TEST_F(TutorialSystemTest, StartsOnlyTheTutorialsOfTheBiomeAndLevelPlayedThatWereNotCompleted) {
    biomes.biome = 1;
    biomes.biomeLevel = 2;
    // A stored 1 under a tutorial's key counts as completed, so "Done" is passed over although its
    // biome and level match.
    store.SetInt("Done", 1);
    TutorialBrain& here = Waiting("Here", 1, 2);
    TutorialBrain& alsoHere = Waiting("AlsoHere", 1, 2);
    TutorialBrain& otherLevel = Waiting("OtherLevel", 1, 0);
    TutorialBrain& otherBiome = Waiting("OtherBiome", 0, 2);
    TutorialBrain& done = Waiting("Done", 1, 2);
    // Frames alone must not start anything; they only let the system switch its tutorials off.
    Frames(2);
    EXPECT_FALSE(system->IsTutorialActive()) << "nothing runs before play starts";
    EXPECT_FALSE(here.Object().ActiveSelf()) << "every tutorial is switched off on the first frame";

    StartPlay();
    EXPECT_TRUE(here.IsTutorialActive());
    EXPECT_TRUE(alsoHere.IsTutorialActive()) << "two tutorials of one level run side by side";
    for (TutorialBrain* off : {&otherLevel, &otherBiome, &done}) {
        EXPECT_FALSE(off->IsTutorialActive()) << off->UniqueKey();
        EXPECT_FALSE(off->Object().ActiveSelf()) << off->UniqueKey();
    }
    EXPECT_TRUE(system->IsTutorialActive());
    drag.Invoke();  // both wait on the same drag
    EXPECT_FALSE(system->IsTutorialActive());
    EXPECT_EQ(store.Durable("Here", 0), 1);
    EXPECT_EQ(store.Durable("AlsoHere", 0), 1);
    // The drag was raised for everyone, but a tutorial that never started must not be saved as
    // completed.
    EXPECT_EQ(store.Durable("OtherLevel", 0), 0);
}

TEST_F(TutorialSystemTest, AStepOnAnInactiveObjectIsLeftOutOfTheSequence) {
    TutorialBrain& brain = Waiting("Skip", 0, 0);
    auto& skipped = AddStep<Game::TutorialWaitForSecondsAction>(brain, 100.0f);
    // Has to happen before StartPlay, since the inactive step is dropped when the sequence is
    // built. If it were kept, its 100 s wait would hold the tutorial open after the drag.
    skipped.Object().SetActive(false);
    StartPlay();
    EXPECT_EQ(brain.Sequence()->ActionCount(), 1);
    drag.Invoke();
    EXPECT_FALSE(brain.IsTutorialActive());
}

TEST_F(TutorialSystemTest, ResetTutorialsRunsThemAgainOnTheNextVisitFromTheFirstStep) {
    TutorialBrain& brain = Waiting("Again", 0, 0);
    StartPlay();
    drag.Invoke();
    ASSERT_EQ(store.Durable("Again", 0), 1);
    // Resetting clears the stored completion without restarting the brain, so ShouldRun is true
    // again for biome 0, level 0 while the tutorial itself stays inactive.
    system->ResetTutorials();
    EXPECT_FALSE(brain.IsTutorialActive()) << "the running scene is not affected";
    EXPECT_TRUE(brain.ShouldRun(0, 0));
}

TEST_F(TutorialSystemTest, ATutorialWithoutStepsIsSkipped) {
    TutorialBrain& empty = Brain("Empty", 0, 0);
    // Added after the empty one, to show that skipping a tutorial does not keep the system from
    // starting those behind it.
    TutorialBrain& other = Waiting("Other", 0, 0);
    StartPlay();
    EXPECT_FALSE(empty.Object().ActiveSelf());
    EXPECT_FALSE(empty.IsTutorialActive());
    EXPECT_TRUE(other.IsTutorialActive());
}

}  // namespace
