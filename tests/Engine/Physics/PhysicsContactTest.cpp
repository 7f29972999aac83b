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

}  // namespace
}  // namespace PhysicsTesting
