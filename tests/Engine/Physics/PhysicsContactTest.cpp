#include "PhysicsFixture.h"

namespace PhysicsTesting {
namespace {

class PhysicsContactTest : public PhysicsFixture {};

TEST_F(PhysicsContactTest, BallAndEnemyBothHearTheContactWithTheOtherSide) {
    SceneObject& enemy = Enemy("enemy", {2.0f, 0, 0});
    auto& enemyEar = enemy.AddComponent<Recorder>();
    Rigidbody& ball = Ball("ball", {0, 0, 0}, {10.0f, 0, 0});
    auto& ballEar = ball.Object().AddComponent<Recorder>();
    Frames(30);

    ASSERT_EQ(ballEar.Count("contact-enter"), 1);
    ASSERT_EQ(enemyEar.Count("contact-enter"), 1);
    EXPECT_EQ(ballEar.Count("contact-exit"), 1);
    EXPECT_EQ(enemyEar.Count("contact-exit"), 1);
    EXPECT_EQ(ballEar.Count("trigger-enter"), 0);

    const Contact& seenByBall = ballEar.First("contact-enter")->contact;
    EXPECT_EQ(seenByBall.object, &enemy);
    EXPECT_EQ(seenByBall.collider, enemy.GetComponent<Collider>());
    EXPECT_EQ(seenByBall.rigidbodyObject, &enemy);
    EXPECT_EQ(seenByBall.thisCollider, ball.MainCollider());
    ASSERT_GE(seenByBall.pointCount, 1);
    // The enemy's face is at x = 1.6; the ball is pushed back along -x.
    EXPECT_NEAR(seenByBall.points[0].point.x, 1.6f, 0.06f);
    EXPECT_NEAR(seenByBall.points[0].normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(seenByBall.relativeVelocity.x, 10.0f, 1e-3f);

    const Contact& seenByEnemy = enemyEar.First("contact-enter")->contact;
    EXPECT_EQ(seenByEnemy.object, &ball.Object());
    EXPECT_EQ(seenByEnemy.thisCollider, enemy.GetComponent<Collider>());
    EXPECT_NEAR(seenByEnemy.points[0].normal.x, 1.0f, 1e-3f);
    EXPECT_NEAR(seenByEnemy.relativeVelocity.x, -10.0f, 1e-3f);
    EXPECT_EQ(ballEar.First("contact-enter")->tick, enemyEar.First("contact-enter")->tick);
}

TEST_F(PhysicsContactTest, BounceEndsTheContactOnTheNextTickEvenWhenSlow) {
    for (float speed : {0.5f, 2.0f, 6.0f}) {
        SCOPED_TRACE(testing::Message() << speed << " u/s");
        SceneObject& wall = Wall("wall", {1.0f, 0, 0}, {0.2f, 2, 4});
        Rigidbody& ball = Ball("ball", {0, 0, 0}, {speed, 0, 0});
        auto& ear = ball.Object().AddComponent<Recorder>();
        Frames(static_cast<int>(2.0f / speed / TICK));
        ASSERT_EQ(ear.Count("contact-enter"), 1);
        ASSERT_EQ(ear.Count("contact-exit"), 1);
        EXPECT_EQ(ear.First("contact-exit")->tick, ear.First("contact-enter")->tick + 1);
        EXPECT_NEAR(ball.Velocity().x, -speed, speed * 0.001f);
        rt.Destroy(wall);
        rt.Destroy(ball.Object());
        Frames(1);
    }
}

TEST_F(PhysicsContactTest, FastBallContactPointLiesOnTheWallFace) {
    SceneObject& wall = Wall("wall", {3.0f, 0, 0}, {0.2f, 2, 4});
    Rigidbody& ball = Ball("ball", {0, 0, 0}, {60.0f, 0, 0});
    auto& ear = ball.Object().AddComponent<Recorder>();
    Frames(5);
    const Heard* enter = ear.First("contact-enter");
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->other, wall.Name());
    EXPECT_NEAR(enter->contact.points[0].point.x, 2.9f, 0.06f);
    EXPECT_NEAR(enter->contact.points[0].normal.x, -1.0f, 1e-3f);
}

TEST_F(PhysicsContactTest, ContactWithAChildColliderNamesTheBodyObject) {
    SceneObject& player = rt.CreateObject("player");
    player.SetLayer(GamePhysics::PLAYER);
    player.AddComponent<Rigidbody>(BodyType::Kinematic);
    SceneObject& shell = rt.CreateObject("shell", &player.GetTransform());
    shell.SetLayer(GamePhysics::PLAYER);
    shell.GetTransform().SetLocalPosition({2.0f, 0, 0});
    shell.AddComponent<BoxCollider>(Vector3(0.4f)).SetMaterial(PhysicsMaterial::Bouncy());
    auto& playerEar = player.AddComponent<Recorder>();
    Rigidbody& ball = Ball("ball", {0, 0, 0}, {8.0f, 0, 0});
    auto& ballEar = ball.Object().AddComponent<Recorder>();
    Frames(20);

    const Heard* enter = ballEar.First("contact-enter");
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->other, "shell");
    EXPECT_EQ(enter->bodyObject, "player");
    EXPECT_EQ(enter->contact.rigidbody, player.GetComponent<Rigidbody>());
    // The body's own object hears about contacts of its child colliders.
    EXPECT_EQ(playerEar.Count("contact-enter"), 1);
}

TEST_F(PhysicsContactTest, BallCrossingATriggerHearsEnterAndExitAndKeepsItsSpeed) {
    SceneObject& zone = Wall("zone", {2.0f, 0, 0}, {1.0f, 2, 4});
    zone.GetComponent<Collider>()->SetTrigger(true);
    auto& zoneEar = zone.AddComponent<Recorder>();
    Rigidbody& ball = Ball("ball", {0, 0, 0}, {10.0f, 0, 0});
    auto& ballEar = ball.Object().AddComponent<Recorder>();
    Frames(50);

    EXPECT_GT(ball.GetTransform().Position().x, 3.0f);
    EXPECT_FLOAT_EQ(ball.Velocity().x, 10.0f);
    for (Recorder* ear : {&zoneEar, &ballEar}) {
        EXPECT_EQ(ear->Count("trigger-enter"), 1);
        EXPECT_EQ(ear->Count("trigger-exit"), 1);
        EXPECT_EQ(ear->Count("contact-enter"), 0);
    }
    EXPECT_EQ(zoneEar.First("trigger-enter")->other, "ball");
    EXPECT_EQ(ballEar.First("trigger-enter")->other, "zone");
}

TEST_F(PhysicsContactTest, FastTriggerBallPassesThroughWallsAndEnemies) {
    Wall("wall", {2.0f, 0, 0}, {0.2f, 2, 4});
    Enemy("enemy", {4.0f, 0, 0});
    Rigidbody& ball = Ball("ball", {0, 0, 0}, {60.0f, 0, 0});
    ball.Object().GetComponent<Collider>()->SetTrigger(true);
    Frames(6);
    EXPECT_GT(ball.GetTransform().Position().x, 6.0f);
    EXPECT_FLOAT_EQ(ball.Velocity().x, 60.0f);
}

TEST_F(PhysicsContactTest, KinematicEnemyWalkingIntoTheKillWallTriggersIt) {
    SceneObject& killWall = Wall("killwall", {0, 0, -1.0f}, {6, 2, 0.5f}, GamePhysics::KILL_WALL);
    killWall.GetComponent<Collider>()->SetTrigger(true);
    SceneObject& enemy = Enemy("enemy", {0, 0, 2.0f});
    auto& ear = enemy.AddComponent<Recorder>();
    for (int i = 0; i < 200 && !ear.Count("trigger-enter"); ++i) {
        enemy.GetTransform().Translate({0, 0, -0.05f});
        Frames(1);
    }
    ASSERT_EQ(ear.Count("trigger-enter"), 1);
    EXPECT_EQ(ear.First("trigger-enter")->other, "killwall");
    // The enemy's front (z - 0.4) has just reached the wall's back face (-0.75).
    EXPECT_NEAR(enemy.GetTransform().Position().z - 0.4f, -0.75f, 0.06f);
}

TEST_F(PhysicsContactTest, GhostBallPassesThroughEnemiesWhileItsChildTriggerHitsThem) {
    SceneObject& enemy = Enemy("enemy", {2.0f, 0, 0});
    auto& enemyEar = enemy.AddComponent<Recorder>();
    Rigidbody& ghost = Ball("ghost", {0, 0, 0}, {6.0f, 0, 0}, GamePhysics::GHOST_BALL);
    auto& ghostEar = ghost.Object().AddComponent<Recorder>();
    SceneObject& sensor = rt.CreateObject("sensor", &ghost.GetTransform());
    sensor.SetLayer(GamePhysics::BALL);
    sensor.AddComponent<SphereCollider>(0.3f).SetTrigger(true);
    auto& sensorEar = sensor.AddComponent<Recorder>();
    Frames(60);

    EXPECT_GT(ghost.GetTransform().Position().x, 3.0f);
    EXPECT_FLOAT_EQ(ghost.Velocity().x, 6.0f);
    EXPECT_EQ(ghostEar.Count("contact-enter"), 0);
    EXPECT_EQ(enemyEar.Count("contact-enter"), 0);
    EXPECT_EQ(sensorEar.Count("trigger-enter"), 1);
    EXPECT_EQ(sensorEar.First("trigger-enter")->other, "enemy");
    EXPECT_EQ(enemyEar.Count("trigger-enter"), 1);
    EXPECT_EQ(enemyEar.First("trigger-enter")->other, "sensor");
    // The ghost ball's own object hears its child trigger too.
    EXPECT_EQ(ghostEar.Count("trigger-enter"), 1);
    // The sensor keeps up with the ball: a tick detects overlap at the poses the tick starts from,
    // so the enter comes in the first tick that starts with the sensor over the enemy's face (1.6).
    const std::int64_t enterTick = sensorEar.First("trigger-enter")->tick;
    const auto startX = [](std::int64_t tick) { return static_cast<float>(tick - 1) * 6.0f * TICK; };
    EXPECT_GT(startX(enterTick) + 0.3f, 1.6f);
    EXPECT_LE(startX(enterTick - 1) + 0.3f, 1.6f);
}

TEST_F(PhysicsContactTest, HandlerMayDeactivateItsOwnObjectAndTheOtherSideStillHears) {
    SceneObject& enemy = Enemy("enemy", {2.0f, 0, 0});
    auto& enemyEar = enemy.AddComponent<Recorder>();
    Rigidbody& ball = Ball("ball", {0, 0, 0}, {10.0f, 0, 0});
    auto& ballEar = ball.Object().AddComponent<Recorder>();
    auto& secondEar = ball.Object().AddComponent<Recorder>();
    Vector3 parkedVelocity(0.0f);
    ballEar.onContactEnter = [&](const Contact&) {
        parkedVelocity = ball.Velocity();
        ball.Object().SetActive(false);
    };
    const int collidersBefore = world.ColliderCount();
    Frames(20);

    EXPECT_EQ(ballEar.Count("contact-enter"), 1);
    EXPECT_EQ(secondEar.Count("contact-enter"), 0);  // the object was off before its turn
    EXPECT_EQ(enemyEar.Count("contact-enter"), 1);
    EXPECT_EQ(world.ColliderCount(), collidersBefore - 1);
    // The ended pair tells the side that is still active.
    EXPECT_EQ(enemyEar.Count("contact-exit"), 1);
    EXPECT_EQ(ballEar.Count("contact-exit"), 0);

    // Back in the world where it was parked, with its velocity.
    ballEar.onContactEnter = nullptr;
    ball.Object().SetActive(true);
    EXPECT_EQ(world.ColliderCount(), collidersBefore);
    EXPECT_EQ(ball.Velocity(), parkedVelocity);
    EXPECT_NE(parkedVelocity, Vector3(0.0f));
}

TEST_F(PhysicsContactTest, HandlerMayDestroyTheOtherObject) {
    Enemy("enemy", {2.0f, 0, 0});
    Rigidbody& ball = Ball("ball", {0, 0, 0}, {10.0f, 0, 0});
    auto& ballEar = ball.Object().AddComponent<Recorder>();
    ballEar.onContactEnter = [&](const Contact& c) { rt.Destroy(c.BodyObject()); };
    Frames(40);
    EXPECT_EQ(ballEar.Count("contact-enter"), 1);
    EXPECT_EQ(rt.ActiveScene().Find("enemy"), nullptr);
    EXPECT_EQ(ballEar.Count("contact-exit"), 0);  // the enemy is gone: nothing to name
}

TEST_F(PhysicsContactTest, ObjectSwitchedOffInsideATriggerLeavesAndReentersWhenSwitchedOn) {
    SceneObject& zone = Wall("zone", {0, 0, 0}, {2, 2, 2});
    zone.GetComponent<Collider>()->SetTrigger(true);
    auto& zoneEar = zone.AddComponent<Recorder>();
    SceneObject& enemy = Enemy("enemy", {0, 0, 0}, Vector3(0.5f));
    Frames(2);
    ASSERT_EQ(zoneEar.Count("trigger-enter"), 1);

    enemy.SetActive(false);
    Frames(2);
    EXPECT_EQ(zoneEar.Count("trigger-exit"), 1);
    enemy.SetActive(true);
    Frames(2);
    EXPECT_EQ(zoneEar.Count("trigger-enter"), 2);
    EXPECT_EQ(zoneEar.Count("trigger-exit"), 1);
}

TEST_F(PhysicsContactTest, RestingContactEntersOnceAndDoesNotFlicker) {
    world.SetGravity({0, -9.81f, 0});
    Wall("floor", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject& crate = rt.CreateObject("crate");
    crate.GetTransform().SetPosition({0, 0.6f, 0});
    crate.AddComponent<Rigidbody>();
    crate.AddComponent<BoxCollider>(Vector3(1.0f));
    auto& ear = crate.AddComponent<Recorder>();
    Frames(150);
    EXPECT_EQ(ear.Count("contact-enter"), 1);
    EXPECT_EQ(ear.Count("contact-exit"), 0);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsContactTest, BallTurnedIntoATriggerMidContactPassesThroughAfterwards) {
    SceneObject& enemy = Enemy("enemy", {2.0f, 0, 0}, Vector3(0.8f, 2, 4));
    auto& enemyEar = enemy.AddComponent<Recorder>();
    Rigidbody& ball = Ball("ball", {0, 0, 0}, {10.0f, 0, 0});
    auto& ballEar = ball.Object().AddComponent<Recorder>();
    ballEar.onContactEnter = [&](const Contact&) {
        ball.MainCollider()->SetTrigger(true);
        ball.SetVelocity({10.0f, 0, 0});
    };
    Frames(40);
    EXPECT_EQ(ballEar.Count("contact-enter"), 1);
    EXPECT_EQ(enemyEar.Count("contact-exit"), 1);
    EXPECT_EQ(enemyEar.Count("trigger-enter"), 1);
    EXPECT_EQ(enemyEar.Count("trigger-exit"), 1);
    EXPECT_GT(ball.GetTransform().Position().x, 3.0f);
}

TEST_F(PhysicsContactTest, DisabledComponentsHearNothing) {
    SceneObject& enemy = Enemy("enemy", {2.0f, 0, 0});
    auto& ear = enemy.AddComponent<Recorder>();
    ear.SetEnabled(false);
    Ball("ball", {0, 0, 0}, {10.0f, 0, 0});
    Frames(20);
    EXPECT_TRUE(ear.heard.empty());
}

// Sub-steps collect a tick's changes in the order they happened; a bounce that begins and ends
// inside one tick (ticks of 0.1 s at time scale 5) arrives as an enter, then an exit, after it.
TEST_F(PhysicsContactTest, ContactBeginningAndEndingInOneTickArrivesAsEnterThenExit) {
    SetTimeScale(5.0f);
    SceneObject& wall = Wall("wall", {1.0f, 0, 0}, {0.2f, 2, 4});
    // Meets the wall's face (0.9) after 0.125 s: the second sub-step of the second tick.
    Rigidbody& ball = Ball("ball", {0, 0, 0}, {6.0f, 0, 0});
    auto& ballEar = ball.Object().AddComponent<Recorder>();
    auto& wallEar = wall.AddComponent<Recorder>();
    Frames(5);
    for (Recorder* ear : {&ballEar, &wallEar}) {
        ASSERT_EQ(ear->Count("contact-enter"), 1);
        ASSERT_EQ(ear->Count("contact-exit"), 1);
        ASSERT_EQ(ear->heard.size(), 2u);
        EXPECT_EQ(ear->heard[0].kind, "contact-enter");
        EXPECT_EQ(ear->heard[1].kind, "contact-exit");
        EXPECT_EQ(ear->heard[0].tick, 2);
        EXPECT_EQ(ear->heard[1].tick, 2);
    }
    // The enter still carries the hit as it happened.
    EXPECT_NEAR(ballEar.First("contact-enter")->contact.relativeVelocity.x, 6.0f, 1e-3f);
    EXPECT_NEAR(ball.Velocity().x, -6.0f, 6e-3f);
}

struct CrossingCase {
    const char* name;
    bool ghost;  // a ghost ball's child trigger through an enemy; else a solid ball through a thin static trigger
    float speed;
    float timeScale;
};

// A collider that moves further than its own size in a sub-step is swept for trigger pairs, so a
// fast crossing is never missed and never doubled, whatever the phase of the ticks against it.
TEST_F(PhysicsContactTest, FastCrossingsOfThinTriggersAreEachReportedOnce) {
    const CrossingCase cases[] = {
        {"ghost ball's 0.3 trigger through a 0.8-deep enemy", true, 100.0f, 1.0f},
        {"ghost ball's 0.3 trigger through a 0.8-deep enemy", true, 60.0f, 2.0f},
        {"ghost ball's 0.3 trigger through a 0.8-deep enemy", true, 100.0f, 5.0f},
        {"0.15 ball through a 0.2-thick trigger", false, 40.0f, 1.0f},
        {"0.15 ball through a 0.2-thick trigger", false, 100.0f, 5.0f},
    };
    constexpr int RUNS = 20;
    for (const CrossingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ", " << c.speed << " u/s, time scale " << c.timeScale);
        SetTimeScale(c.timeScale);
        SceneObject& target = c.ghost ? Enemy("target", {3.0f, 0, 0}, Vector3(0.8f, 2, 4)) : Wall("target", {3.0f, 0, 0}, {0.2f, 2, 4});
        if (!c.ghost) target.GetComponent<Collider>()->SetTrigger(true);
        auto& targetEar = target.AddComponent<Recorder>();
        int wellReported = 0;
        for (int run = 0; run < RUNS; ++run) {
            targetEar.heard.clear();
            // Starts spread over one sub-step's travel, so the crossings fall at every phase.
            const float start = -1.0f - c.speed * PhysicsWorld::MAX_SUB_STEP * static_cast<float>(run) / RUNS;
            Rigidbody& ball = Ball("ball", {start, 0, 0}, {c.speed, 0, 0}, c.ghost ? GamePhysics::GHOST_BALL : GamePhysics::BALL);
            SceneObject* sensor = &ball.Object();
            if (c.ghost) {
                sensor = &rt.CreateObject("sensor", &ball.GetTransform());
                sensor->SetLayer(GamePhysics::BALL);
                sensor->AddComponent<SphereCollider>(0.3f).SetTrigger(true);
            }
            auto& sensorEar = sensor->AddComponent<Recorder>();
            Frames(FramesFor((8.0f - start) / c.speed) + 1);
            ASSERT_GT(ball.GetTransform().Position().x, 4.0f);
            const bool once = sensorEar.Count("trigger-enter") == 1 && sensorEar.Count("trigger-exit") == 1 &&
                              targetEar.Count("trigger-enter") == 1 && targetEar.Count("trigger-exit") == 1 &&
                              sensorEar.heard.size() == 2 && sensorEar.heard[0].kind == "trigger-enter";
            wellReported += once;
            EXPECT_TRUE(once) << "run " << run << ": sensor heard " << sensorEar.heard.size() << ", target heard "
                              << targetEar.heard.size();
            rt.Destroy(ball.Object());
            Frames(1);
        }
        EXPECT_EQ(wellReported, RUNS);
        rt.Destroy(target);
        Frames(1);
    }
}

struct GoneCase {
    const char* name;
    bool trigger;  // two trigger zones; else two enemies the ball touches
    bool destroy;  // else switched off
};

// A ball that starts touching two bodies hears both in one tick. When its first handler destroys
// or switches it off, the event under way still reaches its other side, but the other body never
// hears of a ball that is gone: no enter, and so no exit either.
TEST_F(PhysicsContactTest, BallGoneInAnEarlierHandlerSendsNothingMoreThatTick) {
    const GoneCase cases[] = {
        {"trigger zones, ball destroyed", true, true},
        {"trigger zones, ball switched off", true, false},
        {"enemies, ball destroyed", false, true},
        {"enemies, ball switched off", false, false},
    };
    for (const GoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each overlaps the ball (radius 0.15 at the origin) by 0.05, one on either side.
        SceneObject& left = Enemy("left", {-0.5f, 0, 0});
        SceneObject& right = Enemy("right", {0.5f, 0, 0});
        for (SceneObject* o : {&left, &right})
            if (c.trigger) o->GetComponent<Collider>()->SetTrigger(true);
        auto& leftEar = left.AddComponent<Recorder>();
        auto& rightEar = right.AddComponent<Recorder>();
        Rigidbody& ball = Ball("ball", {0, 0, 0}, {0, 0, 1.0f});
        auto& ballEar = ball.Object().AddComponent<Recorder>();
        int ballEnters = 0;  // the recorder goes with a destroyed ball
        const auto gone = [&] {
            ++ballEnters;
            if (c.destroy)
                rt.Destroy(ball.Object());
            else
                ball.Object().SetActive(false);
        };
        ballEar.onTriggerEnter = [&](Collider&) { gone(); };
        ballEar.onContactEnter = [&](const Contact&) { gone(); };
        Frames(3);

        const char* enter = c.trigger ? "trigger-enter" : "contact-enter";
        const char* exit = c.trigger ? "trigger-exit" : "contact-exit";
        EXPECT_EQ(ballEnters, 1);
        EXPECT_EQ(leftEar.Count(enter) + rightEar.Count(enter), 1);
        // The body that heard the enter hears the end of the pair once the ball has left the
        // world; nobody hears about a destroyed one.
        EXPECT_EQ(leftEar.Count(exit) + rightEar.Count(exit), c.destroy ? 0 : 1);
        EXPECT_EQ(leftEar.Count(exit), c.destroy ? 0 : leftEar.Count(enter));
        if (!c.destroy) rt.Destroy(ball.Object());
        rt.Destroy(left);
        rt.Destroy(right);
        Frames(1);
    }
}

}  // namespace
}  // namespace PhysicsTesting
