#include <cmath>

#include "PhysicsFixture.h"

namespace PhysicsTesting {
namespace {

class PhysicsBounceTest : public PhysicsFixture {};

struct BounceCase {
    float speed;
    CollisionDetection detection;
    bool keepsInside;
};

// A minute of simulated time in a field walled with 0.2-thick walls, at an angle that hits all four.
TEST_F(PhysicsBounceTest, BallsStayInThinWalledFieldAndKeepTheirSpeedForAMinute) {
    const BounceCase cases[] = {
        {6.0f, CollisionDetection::Continuous, true},
        {12.0f, CollisionDetection::Continuous, true},
        {24.0f, CollisionDetection::Continuous, true},
        {60.0f, CollisionDetection::Continuous, true},
        // Shows the field would catch tunnelling: without sweeping, the fastest ball escapes.
        {60.0f, CollisionDetection::Discrete, false},
    };
    const float halfX = 3.0f, halfZ = 5.0f;
    WalledField(halfX, halfZ);
    for (const BounceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << (c.detection == CollisionDetection::Discrete ? " discrete" : ""));
        const float angle = glm::radians(37.0f);
        Rigidbody& ball = Ball("ball", {0, 0, 0}, c.speed * Vector3(std::cos(angle), 0, std::sin(angle)));
        ball.SetCollisionDetection(c.detection);
        bool escaped = false;
        float slowest = c.speed, fastest = c.speed;
        for (int i = 0; i < 3000 && !escaped; ++i) {
            Frames(1);
            const Vector3 p = ball.GetTransform().Position();
            escaped = std::abs(p.x) > halfX || std::abs(p.z) > halfZ;
            const float speed = glm::length(ball.Velocity());
            slowest = std::min(slowest, speed);
            fastest = std::max(fastest, speed);
        }
        EXPECT_EQ(!escaped, c.keepsInside);
        if (c.keepsInside) {
            EXPECT_NEAR(slowest, c.speed, c.speed * 0.01f);
            EXPECT_NEAR(fastest, c.speed, c.speed * 0.01f);
            EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, 0.0f);
        }
        rt.Destroy(ball.Object());
        Frames(1);
    }
}

TEST_F(PhysicsBounceTest, TopSpeedBallReflectsOffOneThinWall) {
    Wall("wall", {3.0f, 0, 0}, {0.2f, 2, 4});
    Rigidbody& ball = Ball("ball", {0, 0, 0}, {60.0f, 0, 0});
    Frames(10);
    EXPECT_LT(ball.GetTransform().Position().x, 2.9f);
    EXPECT_NEAR(ball.Velocity().x, -60.0f, 0.6f);
}

TEST_F(PhysicsBounceTest, NoTicksWhileTimeStandsStill) {
    Rigidbody& ball = Ball("ball", {0, 0, 0}, {5.0f, 0, 0});
    Frames(1);
    const Vector3 before = ball.GetTransform().Position();
    const std::int64_t ticks = world.TickCount();

    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_EQ(world.TickCount(), ticks);
    EXPECT_EQ(ball.GetTransform().Position(), before);

    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(0.0f);
    Frames(30);
    world.Step(0.0f);
    EXPECT_EQ(world.TickCount(), ticks);
    EXPECT_EQ(ball.GetTransform().Position(), before);

    Time::SetFixedDeltaTime(TICK);
    Frames(1);
    EXPECT_NEAR(ball.GetTransform().Position().x, before.x + 5.0f * TICK, 1e-4f);
    EXPECT_FLOAT_EQ(ball.Velocity().x, 5.0f);
}

TEST_F(PhysicsBounceTest, CollisionMatrixDecidesWhetherABallBouncesOrPassesThrough) {
    struct Case {
        const char* wallLayer;
        bool passes;
    };
    const Case cases[] = {{"Default", false}, {"Bumper", false}, {"Ball", true}, {"KillWall", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wallLayer);
        SceneObject& wall = Wall("wall", {2.0f, 0, 0}, {0.2f, 2, 4}, Engine::Layers::NameToLayer(c.wallLayer));
        Rigidbody& ball = Ball("ball", {0, 0, 0}, {10.0f, 0, 0});
        Frames(25);
        if (c.passes) {
            EXPECT_GT(ball.GetTransform().Position().x, 2.2f);
            EXPECT_FLOAT_EQ(ball.Velocity().x, 10.0f);
        } else {
            EXPECT_LT(ball.GetTransform().Position().x, 1.9f);
            EXPECT_NEAR(ball.Velocity().x, -10.0f, 0.1f);
        }
        rt.Destroy(wall);
        rt.Destroy(ball.Object());
        Frames(1);
    }
}

TEST_F(PhysicsBounceTest, MatrixIsSymmetricAndNamesAreChecked) {
    world.SetLayerCollision("Shield", "Enemy", false);
    EXPECT_FALSE(world.LayersCollide(GamePhysics::ENEMY, GamePhysics::SHIELD));
    EXPECT_FALSE(world.LayersCollide(GamePhysics::SHIELD, GamePhysics::ENEMY));
    EXPECT_TRUE(world.LayersCollide(GamePhysics::SHIELD, GamePhysics::BALL));
    EXPECT_FALSE(world.SetLayerCollision("Shield", "NoSuchLayer", false));
    EXPECT_TRUE(world.LayersCollide(GamePhysics::SHIELD, 0));
}

}  // namespace
}  // namespace PhysicsTesting
