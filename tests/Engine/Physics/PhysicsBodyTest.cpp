/*
 * Checks how rigid bodies and colliders follow their scene objects: entering and leaving the
 * physics world, passing poses both ways between transform and body, and reacting to velocity,
 * forces, constraints, type and layer. Each test builds objects through the fixture, advances time
 * with Frames, and then reads transforms, velocities or raycasts. Expected distances come from
 * speed times ticks of 0.02 seconds, so 50 frames make one second. Some changes show at once and
 * others at the next tick, which makes the place of each Frames call part of what is tested.
 */
#include "Engine/Physics/Physics.h"
#include "PhysicsFixture.h"

namespace PhysicsTesting {
namespace {

class PhysicsBodyTest : public PhysicsFixture {
protected:
    // Casts a ray along +z from 5 units before z and expects the hit half a unit before z, which
    // fits a box of side 1 centred there: for z = 0 the ray starts at -5 and hits at -0.5.
    // Triggers count too, and a miss gives false without reading the hit.
    bool HitsAt(float z) {
        auto hit = world.Raycast({0, 0, z - 5.0f}, {0, 0, 1}, 10.0f, Physics::ALL_LAYERS, QueryTriggers::Collide);
        return hit && std::abs(hit->point.z - (z - 0.5f)) < 1e-3f;
    }
};

TEST_F(PhysicsBodyTest, ObjectsLeaveTheWorldWhenSwitchedOffOrDestroyedAndReturnWhenSwitchedOn) {
    SceneObject& parent = rt.CreateObject("parent");
    SceneObject& box = rt.CreateObject("box", &parent.GetTransform());
    auto& collider = box.AddComponent<BoxCollider>(Vector3(1.0f));
    ASSERT_TRUE(HitsAt(0.0f));

    struct Step {
        const char* what;
        std::function<void()> change;
        bool inWorld;
    };
    // The order matters: each switch-off is undone by the step after it, so every pair starts with
    // the box in the world. The parent pair shows that a child follows the active state of its
    // parent.
    const Step steps[] = {
        {"object off", [&] { box.SetActive(false); }, false},
        {"object on", [&] { box.SetActive(true); }, true},
        {"parent off", [&] { parent.SetActive(false); }, false},
        {"parent on", [&] { parent.SetActive(true); }, true},
        {"collider disabled", [&] { collider.SetEnabled(false); }, false},
        {"collider enabled", [&] { collider.SetEnabled(true); }, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        EXPECT_EQ(HitsAt(0.0f), s.inWorld);
        EXPECT_EQ(collider.InWorld(), s.inWorld);
        EXPECT_EQ(world.ColliderCount(), s.inWorld ? 1 : 0);
    }

    // Only the parent is destroyed; the box must go with it.
    rt.Destroy(parent);
    EXPECT_TRUE(HitsAt(0.0f));  // destruction waits for the end of the frame
    Frames(1);
    EXPECT_FALSE(HitsAt(0.0f));
    EXPECT_EQ(world.ColliderCount(), 0);
}

TEST_F(PhysicsBodyTest, BodyAndColliderMayBeAddedInEitherOrder) {
    for (bool colliderFirst : {false, true}) {
        SCOPED_TRACE(colliderFirst ? "collider first" : "body first");
        SceneObject& o = rt.CreateObject("ball");
        Rigidbody* rb = nullptr;
        if (colliderFirst) o.AddComponent<SphereCollider>(0.5f);
        rb = &o.AddComponent<Rigidbody>();
        if (!colliderFirst) o.AddComponent<SphereCollider>(0.5f);
        rb->SetUseGravity(false);
        rb->SetVelocity({0, 0, 5.0f});
        // Ten ticks at 5 units per second cover 5 * 0.2 = 1 unit, whichever component came first.
        Frames(10);
        EXPECT_EQ(rb->MainCollider(), o.GetComponent<Collider>());
        EXPECT_EQ(o.GetComponent<Collider>()->AttachedRigidbody(), rb);
        EXPECT_NEAR(o.GetTransform().Position().z, 1.0f, 1e-3f);
        // Clears the first ball away before the second one is made, as they would overlap on the
        // same path.
        rt.Destroy(o);
        Frames(1);
    }
}

TEST_F(PhysicsBodyTest, DynamicBodyFallsAndWritesItsPoseBack) {
    world.SetGravity({0, -10.0f, 0});
    SceneObject& o = rt.CreateObject("crate");
    o.GetTransform().SetPosition({0, 10, 0});
    auto& rb = o.AddComponent<Rigidbody>();
    o.AddComponent<BoxCollider>();
    Frames(50);  // one second
    EXPECT_NEAR(rb.Velocity().y, -10.0f, 0.01f);
    // The exact fall is 10 / 2 * 1² = 5 units. Stepping the velocity before the position gives 10
    // * 0.02² * 1275 = 5.1, so the tolerance leaves room for the integration error.
    EXPECT_NEAR(o.GetTransform().Position().y, 10.0f - 5.0f, 0.15f);

    rb.SetUseGravity(false);
    const float y = o.GetTransform().Position().y;
    rb.SetVelocity(Vector3(0.0f));
    Frames(10);
    EXPECT_FLOAT_EQ(o.GetTransform().Position().y, y);
}

TEST_F(PhysicsBodyTest, ConstraintsFreezeVelocityAndMotion) {
    world.SetGravity({0, -10.0f, 0});
    SceneObject& o = rt.CreateObject("puck");
    auto& rb = o.AddComponent<Rigidbody>();
    o.AddComponent<SphereCollider>(0.5f);
    rb.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb.SetVelocity({3, 4, 5});
    // The frozen part is removed as soon as the velocity is set, before any tick runs.
    EXPECT_EQ(rb.Velocity(), Vector3(3, 0, 5));
    rb.SetAngularVelocity({1, 2, 3});
    EXPECT_EQ(rb.AngularVelocity(), Vector3(0.0f));
    // Half a second at speed 3 gives x = 1.5, while gravity pulls on the frozen y axis without
    // effect.
    Frames(25);
    EXPECT_FLOAT_EQ(o.GetTransform().Position().y, 0.0f);
    EXPECT_NEAR(o.GetTransform().Position().x, 1.5f, 1e-3f);
    EXPECT_EQ(o.GetTransform().Rotation(), IdentityRotation());
}

TEST_F(PhysicsBodyTest, SettingTheTransformTeleportsADynamicBodyAndKeepsItsVelocity) {
    Rigidbody& ball = Ball("ball", {0, 0, 0}, {5.0f, 0, 0});
    Frames(5);
    ball.GetTransform().SetPosition({-10.0f, 0, 3.0f});
    Frames(1);
    // The new position is taken over first and the tick then moves on from it: -10 + 5 * 0.02 =
    // -9.9.
    EXPECT_NEAR(ball.GetTransform().Position().x, -10.0f + 5.0f * TICK, 1e-4f);
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().z, 3.0f);
    EXPECT_FLOAT_EQ(ball.Velocity().x, 5.0f);
}

TEST_F(PhysicsBodyTest, ParkedBallCanBeRelaunchedFromANewPlace) {
    Wall("wall", {0, 0, 3.0f}, {4, 2, 0.2f});
    Rigidbody& ball = Ball("ball", {0, 0, 0}, {5.0f, 0, 0});
    Collider& collider = *ball.Object().GetComponent<Collider>();
    Frames(5);
    // Parked as a returning (trigger) ball, then set up again while switched off.
    collider.SetTrigger(true);
    // The move and the trigger change happen while the object is off, so switching it on must
    // bring the body back with both applied.
    ball.Object().SetActive(false);
    ball.GetTransform().SetPosition({0, 0, 1.0f});
    collider.SetTrigger(false);
    ball.Object().SetActive(true);
    ball.SetVelocity({0, 0, 10.0f});
    Frames(25);
    // In 25 ticks the ball would cover 5 units and end at z = 6 if it were still a trigger. The
    // near face of the wall is at 3 - 0.1 = 2.9.
    EXPECT_LT(ball.GetTransform().Position().z, 2.9f);  // solid again: bounced off the wall
    EXPECT_NEAR(ball.Velocity().z, -10.0f, 0.1f);
    EXPECT_NEAR(ball.GetTransform().Position().x, 0.0f, 1e-4f);
}

TEST_F(PhysicsBodyTest, KinematicBodyFollowsItsTransformAndPushesABall) {
    SceneObject& pusher = Enemy("pusher", {0, 0, 2.0f});
    Rigidbody& ball = Ball("ball", {0, 0, 0}, Vector3(0.0f));
    // Moving the transform by 0.05 in each tick of 0.02 seconds is what gives the kinematic body
    // its speed; no velocity is ever set on it. Over 40 frames it covers 2 units and reaches the
    // ball's starting place.
    for (int i = 0; i < 40; ++i) {
        pusher.GetTransform().Translate({0, 0, -0.05f});  // 2.5 units per second toward the ball
        Frames(1);
    }
    EXPECT_LT(ball.Velocity().z, -2.0f);
    EXPECT_LT(ball.GetTransform().Position().z, pusher.GetTransform().Position().z - 0.5f);
    // The kinematic body itself reports the velocity of its motion.
    EXPECT_NEAR(pusher.GetComponent<Rigidbody>()->Velocity().z, -2.5f, 1e-3f);
}

TEST_F(PhysicsBodyTest, MovePositionAppliesAtTheNextTick) {
    SceneObject& o = Enemy("walker", {0, 0, 0});
    auto& rb = *o.GetComponent<Rigidbody>();
    rb.MovePosition({0, 0, 1.0f});
    // The call only stores the target, so the transform has not moved yet.
    EXPECT_FLOAT_EQ(o.GetTransform().Position().z, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(o.GetTransform().Position().z, 1.0f);
    auto hit = world.Raycast({0, 0, -4.0f}, {0, 0, 1}, 10.0f, Physics::ALL_LAYERS, QueryTriggers::Collide);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.z, 0.6f, 1e-3f);  // the body moved too

    // With no collider there is no body to move later: the transform moves at once.
    SceneObject& bare = rt.CreateObject("bare");
    auto& bareBody = bare.AddComponent<Rigidbody>(BodyType::Kinematic);
    bareBody.MovePosition({2, 0, 0});
    EXPECT_EQ(bare.GetTransform().Position(), Vector3(2, 0, 0));
}

TEST_F(PhysicsBodyTest, ImpulseAndMassSetTheVelocityChange) {
    SceneObject& o = rt.CreateObject("ball");
    auto& rb = o.AddComponent<Rigidbody>();
    o.AddComponent<SphereCollider>();
    rb.SetUseGravity(false);
    rb.SetMass(2.0f);
    // An impulse acts without a tick: 4 / 2 = 2 units per second at once.
    rb.AddImpulse({4, 0, 0});
    EXPECT_NEAR(rb.Velocity().x, 2.0f, 1e-5f);
    rb.AddForce({0, 0, 100});  // for one tick: dv = F / m * dt
    Frames(1);
    EXPECT_NEAR(rb.Velocity().z, 100.0f / 2.0f * TICK, 1e-4f);
    // The second frame must add nothing, as the force is used up by one tick: 100 / 2 * 0.02 = 1
    // both times.
    Frames(1);
    EXPECT_NEAR(rb.Velocity().z, 100.0f / 2.0f * TICK, 1e-4f);
}

TEST_F(PhysicsBodyTest, TypeChangesKeepTheBodyWhereItIs) {
    Rigidbody& ball = Ball("ball", {0, 0, 0}, {5.0f, 0, 0});
    Frames(10);
    ball.SetType(BodyType::Kinematic);
    const Vector3 stopped = ball.GetTransform().Position();
    Frames(10);
    EXPECT_EQ(ball.GetTransform().Position(), stopped);
    ball.SetType(BodyType::Dynamic);
    // The ball stood still as a kinematic body, so it is given its speed anew. Ten ticks at 5 then
    // cover 1 unit.
    ball.SetVelocity({5.0f, 0, 0});
    Frames(10);
    EXPECT_NEAR(ball.GetTransform().Position().x, stopped.x + 1.0f, 1e-3f);
}

TEST_F(PhysicsBodyTest, LayerChangeAppliesTheMatrixFromTheNextTick) {
    Wall("wall", {2.0f, 0, 0}, {0.2f, 2, 4});
    // Turns off contact between balls and the default layer, but leaves shields alone, so the same
    // wall stops the object or lets it pass depending on its layer.
    world.SetLayerCollision(GamePhysics::BALL, 0, false);
    Rigidbody& ball = Ball("ball", {0, 0, 0}, {10.0f, 0, 0});
    ball.Object().SetLayer(GamePhysics::SHIELD);
    Frames(25);
    EXPECT_LT(ball.GetTransform().Position().x, 1.9f);  // shields meet the default layer

    ball.Object().SetLayer(GamePhysics::BALL);
    // The first run ended with a bounce, so place and speed are set again. Going 5 units in 25
    // ticks takes the ball past the far face at 2.1.
    ball.GetTransform().SetPosition({0, 0, 0});
    ball.SetVelocity({10.0f, 0, 0});
    Frames(25);
    EXPECT_GT(ball.GetTransform().Position().x, 2.2f);
}

TEST_F(PhysicsBodyTest, ChildColliderTravelsWithItsBody) {
    Rigidbody& ball = Ball("ball", {0, 0, 0}, {5.0f, 0, 0});
    SceneObject& child = rt.CreateObject("sensor", &ball.GetTransform());
    child.GetTransform().SetLocalPosition({0, 0, 1.0f});
    auto& sensor = child.AddComponent<BoxCollider>(Vector3(0.4f));
    // A collider on a child belongs to the body above it, yet the main collider stays the one on
    // the body's own object.
    EXPECT_EQ(sensor.AttachedRigidbody(), &ball);
    EXPECT_EQ(ball.MainCollider(), ball.Object().GetComponent<SphereCollider>());
    Frames(20);  // 2 units along x
    // Casts from the far side toward the ball, so the sensor is met first. Its centre is at z = 1
    // and its half size is 0.2, which puts the hit at 1.2.
    auto hit = world.Raycast({2.0f, 0, 5.0f}, {0, 0, -1}, 10.0f, Physics::ALL_LAYERS, QueryTriggers::Collide);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, &sensor);
    EXPECT_NEAR(hit->point.z, 1.2f, 1e-3f);
    EXPECT_FLOAT_EQ(ball.Velocity().x, 5.0f);  // its own parts never collide

    // Without the body the child is a static collider of its own.
    ball.SetEnabled(false);
    EXPECT_EQ(sensor.AttachedRigidbody(), nullptr);
    EXPECT_TRUE(sensor.InWorld());
}

}  // namespace
}  // namespace PhysicsTesting
