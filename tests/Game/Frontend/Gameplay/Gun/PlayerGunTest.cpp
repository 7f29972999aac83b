/*
 * Tests when the gun fires, which ball it fires and what a ball keeps between flights. The
 * player's queue holds ball kinds; once the delay has passed, the gun takes the next kind and
 * launches a parked ball of that kind, or a new one if none is parked. Returning a ball hides it,
 * adds it to the gun's cache and queues its kind again, which closes the circle. A shot is
 * therefore seen as the queue getting shorter or a ball turning active.
 */
#include <gtest/gtest.h>

#include "BallFieldFixture.h"
#include "Engine/Core/Log.h"
#include "Game/Backend/Gameplay/Player/BallsData.h"

namespace {

using namespace BallTest;

class PlayerGunTest : public BallFieldFixture {};

TEST_F(PlayerGunTest, ShotsLeaveOncePerDelayAndADueShotIsOneAtLeastTheDelay) {
    struct Case {
        const char* name;
        float frame;
        // Frames from one shot to the next with the 0.15 s delay at ShootingRate 1.
        int framesBetweenShots;
    };
    // A wait equal to the delay counts as due: 2 x 0.075 = 0.15 fires, while 2 x 0.07 = 0.14 has
    // to wait for a third frame.
    const Case cases[] = {
        {"exactly the delay after two frames", 0.075f, 2},
        {"just short of it after two frames", 0.07f, 3},
        {"three frames of 0.05", 0.05f, 3},
        {"one long frame", 0.2f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new gun for each case, so that the wait starts from zero.
        Game::PlayerGun& gun = MakeGun();
        // Six balls for four expected shots, so the queue never runs dry.
        for (int i = 0; i < 6; ++i) player.BallsData().AddBalls(Ball("default"));
        std::vector<int> shotFrames;
        for (int frame = 1; frame <= 4 * c.framesBetweenShots; ++frame) {
            const int before = player.BallsData().Count();
            runtime->Step(c.frame);
            if (player.BallsData().Count() < before) shotFrames.push_back(frame);
            EXPECT_GE(before - player.BallsData().Count(), 0);
            EXPECT_LE(before - player.BallsData().Count(), 1) << "one ball per frame at most";
        }
        ASSERT_EQ(shotFrames.size(), 4u);
        // Time beyond the delay is not carried over. Frames of 0.07 fire at 0.21 on frames 3, 6, 9
        // and 12; keeping the spare 0.06 would bring the second shot forward to frame 5.
        for (size_t i = 0; i < shotFrames.size(); ++i)
            EXPECT_EQ(shotFrames[i], static_cast<int>(i + 1) * c.framesBetweenShots);
        // A gun left behind would draw on the same queue in the next case. The two balls still
        // queued are drained below for the same reason.
        runtime->Destroy(gun.Object());
        Frames(1);
        while (player.BallsData().HasAnyBall()) player.BallsData().GetBall();
    }
}

TEST_F(PlayerGunTest, AnEmptyQueueNeverFiresAndABallReturningLateLeavesOnTheNextFrame) {
    Game::PlayerGun& gun = MakeGun();
    // 120 frames are 2 seconds, far beyond the 0.15 delay, so the ball added later is due at once.
    Frames(120);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_GT(gun.TimeFromLastShoot(), 1.9f);  // the wait kept counting

    player.BallsData().AddBalls(Ball("default"));
    Frames(1);
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_FALSE(player.BallsData().HasAnyBall());
    EXPECT_TRUE(Bullets()[0]->Object().ActiveSelf());
}

TEST_F(PlayerGunTest, TwoBallsOfOneKindAreReusedInTheOrderTheyWereParked) {
    Game::PlayerGun& gun = MakeGun();
    player.BallsData().AddBalls(Ball("default"));
    player.BallsData().AddBalls(Ball("default"));
    ASSERT_TRUE(FramesUntil([&] { return !player.BallsData().HasAnyBall(); }));
    auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 2u);
    Game::Bullet* first = bullets[0];
    Game::Bullet* second = bullets[1];

    // The second one comes back first.
    gun.TryReturnBullet(*second);
    // Both queued kinds are equal, so the order of reuse can come only from the cache: the ball
    // parked first leaves first.
    gun.TryReturnBullet(*first);
    EXPECT_FALSE(first->Object().ActiveSelf());
    EXPECT_FALSE(second->Object().ActiveSelf());
    ASSERT_EQ(gun.BulletCache(), (std::vector<Game::Bullet*>{second, first}));
    EXPECT_EQ(player.BallsData().Count(), 2);

    ASSERT_TRUE(FramesUntil([&] { return player.BallsData().Count() == 1; }));
    EXPECT_TRUE(second->Object().ActiveSelf());
    EXPECT_FALSE(first->Object().ActiveSelf());
    ASSERT_TRUE(FramesUntil([&] { return player.BallsData().Count() == 0; }));
    EXPECT_TRUE(first->Object().ActiveSelf());
    EXPECT_EQ(Bullets().size(), 2u) << "reuse creates nothing";
    EXPECT_TRUE(gun.BulletCache().empty());
}

TEST_F(PlayerGunTest, AParkedBallCarriesNothingOfItsLastFlight) {
    Game::PlayerGun& gun = MakeGun();
    player.BallsData().AddBalls(Ball("default"));
    ASSERT_TRUE(FramesUntil([&] { return Bullets().size() == 1; }));
    Game::Bullet& ball = *Bullets()[0];
    Frames(10);
    // Puts the ball in its returning state, so the checks below fail if parking or launching does
    // not clear it.
    ball.StartReturnSequence();
    Frames(1);
    gun.TryReturnBullet(ball);
    ASSERT_TRUE(FramesUntil([&] { return ball.Object().ActiveSelf(); }));
    EXPECT_FALSE(ball.IsReturning());
    EXPECT_EQ(ball.Hits(), 0);
    EXPECT_FALSE(ball.SpedUp());
    EXPECT_FLOAT_EQ(ball.Body()->MaxSpeed(), 6.0f);
    // At speed 6 a ball covers 0.1 in a frame, so 0.2 means it has only just left the gun.
    EXPECT_NEAR(ball.GetTransform().Position().z, gun.GetTransform().Position().z, 0.2f);
    Frames(1);
    EXPECT_NEAR(Speed(ball), 6.0f, 0.01f);
    EXPECT_GT(ball.Body()->Velocity().z, 0.0f) << "launched along the gun's forward again";
}

TEST_F(PlayerGunTest, AKindWithoutATemplateIsSkippedWithOneErrorAndTheOthersStillFire) {
    Engine::LogCapture log;
    Game::BallDescriptor::Fields fields;
    fields.id = "nowhere";
    fields.ballTemplate = "no_such_template";
    // The queue refers to descriptors by address, so this one must stay alive while the frames
    // run.
    Game::BallDescriptor orphan(fields);
    MakeGun();
    // Queued first, so it would block the default ball if the gun did not drop it.
    player.BallsData().AddBalls(orphan);
    player.BallsData().AddBalls(Ball("default"));
    Frames(120);
    EXPECT_EQ(Bullets().size(), 1u);
    EXPECT_EQ(log.Count("[Gun] No ball template for ball kind nowhere"), 1);
}

TEST_F(PlayerGunTest, WhilePausedTheTimerStandsStillAndBallsStop) {
    Game::PlayerGun& gun = MakeGun();
    player.BallsData().AddBalls(Ball("default"));
    ASSERT_TRUE(FramesUntil([&] { return Bullets().size() == 1; }));
    Game::Bullet& ball = *Bullets()[0];
    Frames(3);
    ASSERT_GT(Speed(ball), 5.9f);
    // Kept from before the pause, as the velocity reads zero during it.
    const Vector3 way = glm::normalize(ball.Body()->Velocity());

    settings.SetGamePaused(true);
    const float timer = gun.TimeFromLastShoot();
    // Gives the gun something to fire: 30 frames are 0.5 seconds, more than three delays, so a
    // running timer would take this ball.
    player.BallsData().AddBalls(Ball("default"));
    Frames(30);
    EXPECT_EQ(Speed(ball), 0.0f);
    EXPECT_EQ(gun.TimeFromLastShoot(), timer);
    EXPECT_EQ(player.BallsData().Count(), 1) << "no shot while paused";
    // Afterwards the ball flies on the way it flew, at its speed: no ball is left lying about.
    settings.SetGamePaused(false);
    Frames(2);
    EXPECT_NEAR(Speed(ball), 6.0f, 1e-3f);
    EXPECT_GT(glm::dot(glm::normalize(ball.Body()->Velocity()), way), 0.9999f);
}

}  // namespace
