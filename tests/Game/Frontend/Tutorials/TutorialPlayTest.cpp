#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Flow/BiomeProvider.h"
#include "Game/Frontend/Tutorials/TutorialBrain.h"
#include "Game/Frontend/Tutorials/TutorialBuilder.h"
#include "Game/Frontend/Tutorials/TutorialSystem.h"
#include "../Gameplay/Scene/CombatSceneFixture.h"

namespace {

using namespace CombatSceneTesting;

constexpr const char* FIRST_STEPS = "TutorialFirstSteps";

// The shipped tutorials in the real combat scene, played by the game's own autoplay through
// injected input, from a fresh save.
class TutorialPlayTest : public CombatSceneFixture {
protected:
    Game::TutorialBrain* Brain(const std::string& key) {
        Engine::SceneObject* object = Scene().Find("Tutorials/" + key);
        return object ? object->GetComponent<Game::TutorialBrain>() : nullptr;
    }
    bool Shown(const std::string& path) {
        Engine::SceneObject* object = Scene().Find(path);
        return object && object->ActiveInHierarchy();
    }
    // Frames until the run is decided and reported, at most `seconds` of play.
    void PlayOut(int seconds) {
        for (int frame = 0; frame < seconds * FRAMES_PER_SECOND && !autoplay->Finished(); ++frame) Frames(1);
    }
};

TEST_F(TutorialPlayTest, TheFirstLevelTutorialRunsCompletesAndIsNotShownOnAReplay) {
    ASSERT_TRUE(Start({.autoplay = true, .tutorials = true}));
    Frames(2);
    Game::TutorialBrain* brain = Brain(FIRST_STEPS);
    ASSERT_NE(brain, nullptr);
    ASSERT_TRUE(brain->IsTutorialActive());
    EXPECT_TRUE(Shown(std::string("Tutorials/") + FIRST_STEPS + "/Hints/Move"));
    EXPECT_TRUE(Shown(std::string("Tutorials/") + FIRST_STEPS + "/Hints/Move/Hand"));
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "time stops while the first hint is read";

    // Move and aim: the autoplay drags as the hints show; time runs again after each.
    Seconds(3);
    EXPECT_FALSE(Shown(std::string("Tutorials/") + FIRST_STEPS + "/Hints/Move"));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    ASSERT_TRUE(Shown(std::string("Tutorials/") + FIRST_STEPS + "/Hints/Kill")) << "waiting for the first kill";
    // The kill step ends in the frame of the first kill, whoever made it.
    int kills = 0;
    bool pastKillAtFirstKill = false;
    const std::string killHint = std::string("Tutorials/") + FIRST_STEPS + "/Hints/Kill";
    Gameplay().Resolve<Game::IEnemyTeam>().OnKillEnemy().Add(Engine::Delegate<Game::EnemyData&>::FromFunctor(
        brain, [&, this](Game::EnemyData&) {
            // Handlers run in subscription order: the step subscribed first, so it has run by now.
            if (++kills == 1) pastKillAtFirstKill = !Shown(killHint);
        }));

    PlayOut(240);
    ASSERT_TRUE(autoplay->Finished());
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_NE(summaries[0].find("result=win"), std::string::npos) << summaries[0];
    EXPECT_GE(kills, 1);
    EXPECT_TRUE(pastKillAtFirstKill) << "the kill hint was still up after the first kill";
    EXPECT_FALSE(brain->IsTutorialActive());
    EXPECT_EQ(store.GetInt(FIRST_STEPS, 0), 1);

    // The same level again, with the save as the store keeps it: the biome level back to the first.
    Stop();
    store.SetInt(Game::BiomeProvider::CURRENT_BIOME_LEVEL_KEY, 0);
    ASSERT_TRUE(Start({.autoplay = true, .tutorials = true}));
    Seconds(2);
    Game::TutorialBrain* again = Brain(FIRST_STEPS);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->IsTutorialActive());
    EXPECT_FALSE(again->Object().ActiveSelf());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Scene().FindComponent<Game::TutorialSystem>()->IsTutorialActive());
}

TEST_F(TutorialPlayTest, ARunLeftHalfWayStartsTheTutorialAgainFromItsFirstStep) {
    ASSERT_TRUE(Start({.autoplay = true, .tutorials = true}));
    Seconds(4);
    Game::TutorialBrain* brain = Brain(FIRST_STEPS);
    ASSERT_NE(brain, nullptr);
    ASSERT_TRUE(brain->IsTutorialActive());
    ASSERT_GT(brain->Sequence()->CurrentAction(), 0);
    Stop();  // the player quits mid-tutorial
    EXPECT_EQ(store.GetInt(FIRST_STEPS, 0), 0);
    ASSERT_TRUE(Start({.tutorials = true}));
    Frames(2);
    brain = Brain(FIRST_STEPS);
    ASSERT_TRUE(brain->IsTutorialActive());
    EXPECT_TRUE(Shown(std::string("Tutorials/") + FIRST_STEPS + "/Hints/Move"));
}

TEST_F(TutorialPlayTest, TheSecondLevelTutorialsTeachTheAimModesAndTheGemsUnderTheAutoplay) {
    store.SetInt(Game::BiomeProvider::CURRENT_BIOME_LEVEL_KEY, 1);
    ASSERT_TRUE(Start({.autoplay = true, .tutorials = true}));
    Frames(2);
    Game::TutorialBrain* modes = Brain("TutorialAimModes");
    ASSERT_NE(modes, nullptr);
    ASSERT_TRUE(modes->IsTutorialActive());
    EXPECT_FALSE(Brain(FIRST_STEPS)->IsTutorialActive());
    PlayOut(300);
    ASSERT_TRUE(autoplay->Finished());
    EXPECT_EQ(store.GetInt("TutorialAimModes", 0), 1) << "at step " << modes->Sequence()->CurrentAction() << " " << summaries.front();
}

// Every scene object the shipped tutorials name exists and can do what its step needs.
TEST_F(TutorialPlayTest, TheSceneHasEveryObjectTheShippedTutorialsName) {
    ASSERT_TRUE(Start());
    for (const auto& tutorial : data->tutorials.tutorials) {
        Game::DataErrors errors;
        Game::TutorialBuilder::CheckTargets(Scene(), data->tutorials.file, tutorial, errors);
        EXPECT_TRUE(errors.Empty()) << errors.Lines().front();
        EXPECT_NE(Brain(tutorial.key), nullptr) << tutorial.key;
    }
}

}  // namespace
