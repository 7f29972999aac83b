/*
 * Checks that PlayerGenerator fills a run with its starting balls when gameplay is initialised.
 * Constructing the generator only connects it to the initializer, the run and the ball database;
 * the balls arrive when InitializeGameplay is called. They are taken from the database's default
 * ball, so the database has to be filled before that call.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Game/Backend/Gameplay/Configs/ExperienceConfig.h"
#include "Game/Backend/Gameplay/Player/PlayerRunData.h"
#include "Game/DependencyInjection/Config/BallDatabase.h"
#include "Game/Global/PlayerGenerator.h"
#include "Game/Support/FakeAccountData.h"
#include "Game/Support/FakeInitializer.h"
#include "Game/Support/FakeUpdateProvider.h"
#include "Game/Support/PlayerBuilders.h"

namespace {

class PlayerGeneratorTest : public ::testing::Test {
protected:
    // The generator is left unconstructed, so each test can first decide what the database holds.
    void SetUp() override { run.Construct(account, experience, initializer, updates); }

    GameTest::FakeAccountData account;
    Game::ExperienceConfig experience{{10}};
    GameTest::FakeInitializer initializer;
    GameTest::FakeUpdateProvider updates;
    Game::PlayerRunData run;
    Game::BallDatabase balls;
    Game::PlayerGenerator generator;
};

TEST_F(PlayerGeneratorTest, RunInitialisationLoadsSixDefaultBallsOnce) {
    balls.Add(GameTest::MakeBall("default"));
    balls.Add(GameTest::MakeBall("other"));
    generator.Construct(initializer, run, balls);
    EXPECT_FALSE(run.BallsData().HasAnyBall());

    initializer.InitializeGameplay();
    // A second initialisation must leave six balls, not twelve.
    initializer.InitializeGameplay();

    ASSERT_EQ(run.BallsData().Count(), 6);
    // Compares pointers, so the queue must hold the database's own descriptor and not an equal
    // copy.
    for (const auto* ball : run.BallsData().Balls()) EXPECT_EQ(ball, balls.DefaultBall());
}

TEST_F(PlayerGeneratorTest, EmptyDatabaseLogsInsteadOfCrashing) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::LogCapture log;
    generator.Construct(initializer, run, balls);
    initializer.InitializeGameplay();
    EXPECT_FALSE(run.BallsData().HasAnyBall());
    // The error is logged once for the whole load, not once for each of the six balls.
    EXPECT_EQ(log.Count("ball database is empty"), 1);
    Engine::Log::SetConsoleEnabled(true);
}

// The order of adding decides the default, so putting another ball in front changes what a new run
// starts with.
TEST(BallDatabaseTest, DefaultBallIsTheFirstEntry) {
    Game::BallDatabase balls;
    balls.Add(GameTest::MakeBall("A"));
    balls.Add(GameTest::MakeBall("B"));
    balls.Add(GameTest::MakeBall("C"));
    EXPECT_EQ(balls.DefaultBall()->ID(), "A");
}

}  // namespace
