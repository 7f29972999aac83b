#include <cmath>
#include <limits>
#include <vector>

#include "PhysicsFixture.h"

namespace PhysicsTesting {
namespace {

class PhysicsBounceTest : public PhysicsFixture {};

struct BounceCase {
    float speed;
    CollisionDetection detection;
    bool keepsInside;
};

constexpr float TIME_SCALES[] = {0.5f, 1.0f, 2.0f, 5.0f};

// A minute of game time in a field walled with 0.2-thick walls, at an angle that hits all four, at
// every time scale (the ticks grow to 0.1 s; the world sub-steps them).
TEST_F(PhysicsBounceTest, BallsStayInThinWalledFieldAndKeepTheirSpeedForAMinute) {
    const BounceCase cases[] = {
        {6.0f, CollisionDetection::Continuous, true},
        {12.0f, CollisionDetection::Continuous, true},
        {24.0f, CollisionDetection::Continuous, true},
        {60.0f, CollisionDetection::Continuous, true},
        // Shows the field would catch tunnelling: without sweeping, a fast ball escapes.
        {240.0f, CollisionDetection::Discrete, false},
    };
    const float halfX = 3.0f, halfZ = 5.0f;
    WalledField(halfX, halfZ);
    for (const float scale : TIME_SCALES)
        for (const BounceCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "speed " << c.speed << (c.detection == CollisionDetection::Discrete ? " discrete" : "")
                                            << ", time scale " << scale);
            SetTimeScale(scale);
            const float angle = glm::radians(37.0f);
            Rigidbody& ball = Ball("ball", {0, 0, 0}, c.speed * Vector3(std::cos(angle), 0, std::sin(angle)));
            ball.SetCollisionDetection(c.detection);
            // Past a wall's inner face (the centre of a ball should never get there), or clear of it.
            bool crossed = false, escaped = false;
            const float clear = 0.2f + 0.15f;
            float slowest = c.speed, fastest = c.speed;
            for (int i = 0, n = FramesFor(60.0f); i < n && !escaped; ++i) {
                Frames(1);
                const Vector3 p = ball.GetTransform().Position();
                crossed = crossed || std::abs(p.x) > halfX || std::abs(p.z) > halfZ;
                escaped = std::abs(p.x) > halfX + clear || std::abs(p.z) > halfZ + clear;
                const float speed = glm::length(ball.Velocity());
                slowest = std::min(slowest, speed);
                fastest = std::max(fastest, speed);
            }
            if (c.keepsInside) {
                EXPECT_FALSE(crossed);
                EXPECT_NEAR(slowest, c.speed, c.speed * 0.01f);
                EXPECT_NEAR(fastest, c.speed, c.speed * 0.01f);
                EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, 0.0f);
            } else {
                EXPECT_TRUE(escaped);
            }
            rt.Destroy(ball.Object());
            Frames(1);
        }
}

TEST_F(PhysicsBounceTest, TopSpeedBallReflectsOffOneThinWallAtEveryTimeScale) {
    Wall("wall", {3.0f, 0, 0}, {0.2f, 2, 4});
    for (const float scale : TIME_SCALES) {
        SCOPED_TRACE(testing::Message() << "time scale " << scale);
        SetTimeScale(scale);
        Rigidbody& ball = Ball("ball", {0, 0, 0}, {60.0f, 0, 0});
        Frames(FramesFor(0.2f));
        // 12 units in 0.2 s: 2.75 to the wall and most of the rest back (the tick of the hit ends at the wall).
        EXPECT_LT(ball.GetTransform().Position().x, -5.0f);
        EXPECT_NEAR(ball.Velocity().x, -60.0f, 0.6f);
        rt.Destroy(ball.Object());
        Frames(1);
    }
}

// A tick of 0.02 s × the time scale runs as sub-steps of 0.02 s, so a faster clock only takes
// fewer, longer frames to the same place: bounces off walls and a falling body alike.
TEST_F(PhysicsBounceTest, TheSimulationIsTheSameAtEveryTimeScale) {
    WalledField(3.0f, 5.0f);
    struct Run {
        Vector3 ball, faller;
        int ballContacts;
    };
    const auto run = [&](float scale) {
        SetTimeScale(scale);
        world.SetGravity(Vector3(0.0f));
        Rigidbody& ball = Ball("ball", {0.4f, 0, -0.3f}, 24.0f * Vector3(std::cos(0.9f), 0, std::sin(0.9f)));
        auto& ear = ball.Object().AddComponent<Recorder>();
        SceneObject& faller = rt.CreateObject("faller");
        faller.GetTransform().SetPosition({0, 50.0f, 0});
        faller.AddComponent<Rigidbody>();
        faller.AddComponent<SphereCollider>(0.1f);
        world.SetGravity({0, -9.81f, 0});
        Frames(FramesFor(2.0f));
        const Run out{ball.GetTransform().Position(), faller.GetTransform().Position(), ear.Count("contact-enter")};
        rt.Destroy(ball.Object());
        rt.Destroy(faller);
        Frames(1);
        return out;
    };
    const Run reference = run(1.0f);
    EXPECT_GE(reference.ballContacts, 8);
    for (const float scale : {2.0f, 5.0f}) {
        SCOPED_TRACE(testing::Message() << "time scale " << scale);
        const Run r = run(scale);
        EXPECT_NEAR(glm::distance(r.ball, reference.ball), 0.0f, 1e-3f);
        EXPECT_NEAR(r.faller.y, reference.faller.y, 1e-3f);
        EXPECT_EQ(r.ballContacts, reference.ballContacts);
    }
}

struct PinchCase {
    const char* name;
    float speed;
    float timeScale;
    bool limited;
};

// A ball wedged between two bouncy surfaces gains speed on every hit there (the bounce of a swept
// contact), and a moving block hitting it adds to it too; the body's speed limit caps both. Between
// two static walls closer than its diameter plus a little it simply keeps its speed.
TEST_F(PhysicsBounceTest, PinchedBallNeverOutrunsItsSpeedLimitAndKeepsMoving) {
    enum class Pinch { WallAndBlock, FieldWithBlock, NarrowCorridor };
    struct Row {
        Pinch pinch;
        PinchCase c;
    };
    const Row rows[] = {
        {Pinch::WallAndBlock, {"ball wedged between a wall and a walking block", 7.0f, 1.0f, true}},
        {Pinch::WallAndBlock, {"ball wedged between a wall and a walking block", 30.0f, 1.0f, true}},
        {Pinch::WallAndBlock, {"ball wedged between a wall and a walking block", 100.0f, 1.0f, true}},
        {Pinch::WallAndBlock, {"ball wedged between a wall and a walking block", 7.0f, 5.0f, true}},
        {Pinch::WallAndBlock, {"ball wedged between a wall and a walking block", 30.0f, 5.0f, true}},
        {Pinch::FieldWithBlock, {"ball in a field with a block walking by a wall", 7.0f, 2.0f, true}},
        {Pinch::FieldWithBlock, {"ball in a field with a block walking by a wall", 100.0f, 2.0f, true}},
        {Pinch::NarrowCorridor, {"ball between two walls 0.02 wider than it", 30.0f, 1.0f, true}},
        {Pinch::NarrowCorridor, {"ball between two walls 0.02 wider than it", 100.0f, 5.0f, true}},
        // Shows the wedge would catch the fault: without a limit the ball speeds up.
        {Pinch::WallAndBlock, {"unlimited ball wedged between a wall and a walking block", 30.0f, 1.0f, false}},
    };
    const float radius = 0.25f;
    for (const Row& row : rows) {
        const PinchCase& c = row.c;
        SCOPED_TRACE(testing::Message() << c.name << ", " << c.speed << " u/s, time scale " << c.timeScale);
        SetTimeScale(c.timeScale);
        std::vector<SceneObject*> made;
        SceneObject* block = nullptr;
        Rigidbody* ball = nullptr;
        const float halfX = 3.0f, halfZ = 8.0f;
        if (row.pinch == Pinch::NarrowCorridor) {
            const float gap = 2.0f * radius + 0.02f;
            made = {&Wall("left", {-gap / 2 - 0.1f, 0, 0}, {0.2f, 2, 2 * halfZ + 0.4f}),
                    &Wall("right", {gap / 2 + 0.1f, 0, 0}, {0.2f, 2, 2 * halfZ + 0.4f}),
                    &Wall("south", {0, 0, -halfZ - 0.1f}, {1, 2, 0.2f}), &Wall("north", {0, 0, halfZ + 0.1f}, {1, 2, 0.2f})};
            const float a = glm::radians(85.0f);
            ball = &Ball("ball", {0, 0, 0}, c.speed * Vector3(std::sin(a), 0, std::cos(a)), GamePhysics::BALL, radius);
        } else {
            made = {&Wall("west", {-halfX - 0.1f, 0, 0}, {0.2f, 2, 2 * halfZ + 0.4f}),
                    &Wall("east", {halfX + 0.1f, 0, 0}, {0.2f, 2, 2 * halfZ + 0.4f}),
                    &Wall("south", {0, 0, -halfZ - 0.1f}, {2 * halfX + 0.4f, 2, 0.2f}),
                    &Wall("north", {0, 0, halfZ + 0.1f}, {2 * halfX + 0.4f, 2, 0.2f})};
            // 0.3 from the east wall: too narrow for the ball, so the block's front corner wedges it.
            block = &Enemy("block", {2.25f, 0, 6.0f}, Vector3(0.9f, 0.8f, 0.9f));
            made.push_back(block);
            const float a = glm::radians(53.0f);
            ball = row.pinch == Pinch::WallAndBlock
                       ? &Ball("ball", {2.72f, 0, 0}, {0, 0, c.speed}, GamePhysics::BALL, radius)
                       : &Ball("ball", {0.3f, 0, -1.1f}, c.speed * Vector3(std::cos(a), 0, std::sin(a)), GamePhysics::BALL, radius);
        }
        if (c.limited) ball->SetMaxSpeed(c.speed);
        float fastest = 0.0f, slowestLate = c.speed;
        const int frames = FramesFor(20.0f);
        for (int i = 0; i < frames; ++i) {
            if (block) {
                // Walks toward the player and comes back at the far end, as the sandbox's does.
                Vector3 p = block->GetTransform().Position();
                p.z -= 1.5f * GameTick();
                const bool back = p.z < -6.0f;
                if (back) {
                    p.z = 6.0f;
                    block->SetActive(false);
                }
                block->GetTransform().SetPosition(p);
                if (back) block->SetActive(true);
            }
            Frames(1);
            const float speed = glm::length(ball->Velocity());
            fastest = std::max(fastest, speed);
            if (i >= frames - FramesFor(1.0f)) slowestLate = std::min(slowestLate, speed);
        }
        if (c.limited) {
            EXPECT_LE(fastest, c.speed * 1.0001f);
            // Deflected and slowed by the block at times, never brought to a stop.
            EXPECT_GT(slowestLate, c.speed * (row.pinch == Pinch::NarrowCorridor ? 0.999f : 0.5f));
        } else {
            EXPECT_GT(fastest, c.speed * 1.2f);
        }
        for (SceneObject* o : made) rt.Destroy(*o);
        rt.Destroy(ball->Object());
        Frames(1);
    }
}

TEST_F(PhysicsBounceTest, SpeedLimitTakesNoBadValuesAndLiftsAtZero) {
    Rigidbody& ball = Ball("ball", {0, 0, 0}, {10.0f, 0, 0});
    for (const float bad : {-3.0f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
        ball.SetMaxSpeed(bad);
        EXPECT_EQ(ball.MaxSpeed(), 0.0f);
    }
    ball.SetMaxSpeed(4.0f);
    Frames(1);
    EXPECT_NEAR(glm::length(ball.Velocity()), 4.0f, 1e-4f);
    EXPECT_NEAR(ball.GetTransform().Position().x, 4.0f * TICK, 1e-4f);  // it moved at the limit
    ball.SetMaxSpeed(0.0f);
    ball.SetVelocity({10.0f, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(ball.Velocity().x, 10.0f);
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
