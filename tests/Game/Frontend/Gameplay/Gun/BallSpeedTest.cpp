#include <gtest/gtest.h>

#include <string>

#include "BallFieldFixture.h"
#include "Game/Backend/Gameplay/Player/BallsData.h"

namespace {

using namespace BallTest;

// The fastest a ball gets: the speed-up on top of speed perks, at the debug tools' time scales.
struct SpeedCase {
    float bulletSpeed;
    float timeScale;
};

class BallSpeedTest : public BallFieldFixture, public ::testing::WithParamInterface<SpeedCase> {};

// A walled field with a bumper and three enemies pacing across it: the ball never leaves it, never
// slows down, and never goes faster than the speed it was given (launch, then the one speed-up),
// whatever pinches it between a moving enemy and a wall.
TEST_P(BallSpeedTest, BallsKeepTheirSpeedAndStayInTheField) {
    const SpeedCase c = GetParam();
    Engine::Time::SetTimeScale(c.timeScale);
    Engine::Time::SetFixedDeltaTime(0.02f * c.timeScale);
    player.StatisticsData().ApplyStatistics(Game::EStatistic::BulletSpeed, c.bulletSpeed - 0.5f);
    constexpr float HALF = 3.0f, NEAR_Z = -1.0f, FAR_Z = 12.0f;
    WalledField(HALF, NEAR_Z, FAR_Z);
    SceneObject& bumper = runtime->CreateObject("Bumper");
    bumper.SetLayer(Game::GamePhysics::BUMPER);
    bumper.GetTransform().SetPosition({-1.5f, BALL_Y, 9.0f});
    bumper.AddComponent<Engine::SphereCollider>(0.5f).SetMaterial(Engine::PhysicsMaterial::Bouncy());
    const float lanes[] = {3.0f, 6.0f, 10.5f};
    for (int i = 0; i < 3; ++i) {
        Game::Enemy& enemy = MakeEnemy({-2.0f + 1.5f * i, BALL_Y, lanes[i]});
        // Close enough to the walls to pinch balls against them.
        enemy.Object().AddComponent<Pacer>(-HALF + 0.45f, HALF - 0.45f, 2.0f + i);
    }
    Game::PlayerGun& gun = MakeGun({0.0f, BALL_Y, 0.0f}, glm::normalize(Vector3(0.35f, 0.0f, 1.0f)));
    player.BallsData().AddBalls(Ball("default"));
    ASSERT_TRUE(FramesUntil([&] { return !Bullets().empty(); }));
    Game::Bullet& ball = *Bullets()[0];
    runtime->Destroy(gun.Object());  // the gun's own trigger stays out of the field

    const float launch = 12.0f * c.bulletSpeed;
    const int frames = static_cast<int>(20.0f / (FRAME * c.timeScale));
    for (int i = 0; i < frames; ++i) {
        runtime->Step(FRAME);
        const float speed = Speed(ball);
        const float target = ball.FlightSpeed();
        ASSERT_LE(speed, target * 1.0001f) << "frame " << i;
        ASSERT_NEAR(speed, target, 0.01f * target) << "frame " << i;
        const Vector3 p = ball.GetTransform().Position();
        ASSERT_TRUE(std::abs(p.x) < HALF && p.z > NEAR_Z && p.z < FAR_Z) << "left the field at frame " << i;
        ASSERT_FALSE(ball.IsReturning());
    }
    EXPECT_TRUE(ball.SpedUp());
    EXPECT_FLOAT_EQ(ball.FlightSpeed(), 2.0f * launch);
    EXPECT_GT(ball.Hits(), 10);
}

INSTANTIATE_TEST_SUITE_P(Speeds, BallSpeedTest,
                         ::testing::Values(SpeedCase{0.5f, 1.0f}, SpeedCase{0.5f, 2.0f}, SpeedCase{0.5f, 5.0f},
                                           SpeedCase{1.5f, 1.0f}, SpeedCase{1.5f, 2.0f}, SpeedCase{1.5f, 5.0f}),
                         [](const auto& info) {
                             return "BulletSpeed" + std::to_string(static_cast<int>(info.param.bulletSpeed * 10)) +
                                    "_TimeScale" + std::to_string(static_cast<int>(info.param.timeScale));
                         });

}  // namespace
