/*
 * Casts rays into a physics world and checks which collider answers, how far away it is, and when
 * nothing does. Tests place objects through the fixture or the runtime, query the shared world,
 * and compare the result with distances worked out from the shapes. Table loops destroy their
 * object and run a frame after each case, so that one case's collider does not stand in the next
 * one's way. Other tests cover the static facade with and without a world, and which changes to an
 * object need a tick before queries see them.
 */
#include <cmath>
#include <limits>
#include <memory>

#include "Engine/Physics/Physics.h"
#include "PhysicsFixture.h"

namespace PhysicsTesting {
namespace {

class PhysicsRaycastTest : public PhysicsFixture {};

std::uint32_t EnemyMask() { return Layers::Mask({"Enemy"}); }

TEST_F(PhysicsRaycastTest, RayFromInsideAColliderSkipsItForEveryShape) {
    struct Case {
        const char* shape;
        std::function<void(SceneObject&)> add;
    };
    const Case cases[] = {
        {"sphere", [](SceneObject& o) { o.AddComponent<SphereCollider>(0.5f); }},
        {"box", [](SceneObject& o) { o.AddComponent<BoxCollider>(Vector3(1.0f)); }},
        {"capsule", [](SceneObject& o) { o.AddComponent<CapsuleCollider>(0.4f, 1.6f); }},
    };
    Enemy("ahead", {0, 0, -2.0f});  // front face at z = -1.6
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        SceneObject& self = rt.CreateObject("self");
        // The mask admits this layer, so only the start inside the shape can make the ray pass
        // over this object.
        self.SetLayer(GamePhysics::ENEMY);
        c.add(self);
        // The start is about 0.22 from the object's centre, within all three shapes, the narrowest
        // being the capsule with radius 0.4. From z = 0.1 to the front face at -1.6 is 1.7.
        auto hit = world.Raycast({0, 0.2f, 0.1f}, {0, 0, -1}, 5.0f, EnemyMask(), QueryTriggers::Collide);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->object->Name(), "ahead");
        EXPECT_NEAR(hit->distance, 1.7f, 1e-3f);
        EXPECT_NEAR(hit->point.z, -1.6f, 1e-3f);
        EXPECT_NEAR(hit->normal.z, 1.0f, 1e-3f);
        rt.Destroy(self);
        Frames(1);
    }
}

// Only a start inside the shape itself skips it: inside a box's bounds but outside the box (turned,
// or off its centre) the ray meets the box as it would from anywhere else.
TEST_F(PhysicsRaycastTest, RayFromInsideABoxsBoundsButOutsideTheBoxHitsIt) {
    struct Case {
        const char* what;
        float turnDegrees;  // about the vertical
        Vector3 center;
        Vector3 origin;  // in the object's turned frame, from its position; the ray runs along -z
        float expectedDistance;  // < 0: no hit
    };
    // The box is 2 x 2 x 0.2: turned half-way, its bounds reach 0.78 along x and z, so a start 0.6
    // out along both (0.85 along its thin side) lies within them.
    const float out = 0.6f * std::sqrt(2.0f);
    // The turned box is 0.1 thick to each side of its middle, so a start 0.849 out along the thin
    // axis meets it after 0.749. The box moved by -0.5 spans -0.6 to -0.4 in its own frame, so a
    // start at 0 meets it after 0.4. The inside rows start at 0.05 and -0.45 on that axis, between
    // the faces, and expect no hit.
    const Case cases[] = {
        {"turned", 45.0f, Vector3(0.0f), {0.0f, 0.2f, out}, out - 0.1f},
        {"off centre", 0.0f, {0.0f, 0.0f, -0.5f}, {0.0f, 0.2f, 0.0f}, 0.4f},
        {"inside, turned", 45.0f, Vector3(0.0f), {0.5f, 0.2f, 0.05f}, -1.0f},
        {"inside, off centre", 0.0f, {0.0f, 0.0f, -0.5f}, {0.0f, 0.2f, -0.45f}, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& box = rt.CreateObject("box");
        const Vector3 position(0.0f, 0.0f, -1.0f);
        const Quaternion turn = glm::angleAxis(glm::radians(c.turnDegrees), Vector3(0, 1, 0));
        box.GetTransform().SetPosition(position);
        box.GetTransform().SetRotation(turn);
        box.AddComponent<BoxCollider>(Vector3(2.0f, 2.0f, 0.2f)).SetCenter(c.center);
        Frames(1);
        // Origin and direction both go through the box's rotation, so each case can be worked out
        // in the box's own frame and the expected distance does not depend on the angle.
        auto hit = world.Raycast(position + turn * c.origin, turn * Vector3(0, 0, -1), 5.0f, Physics::ALL_LAYERS,
                                 QueryTriggers::Ignore);
        if (c.expectedDistance < 0.0f) {
            EXPECT_FALSE(hit.has_value());
        } else {
            ASSERT_TRUE(hit.has_value());
            EXPECT_EQ(hit->object, &box);
            EXPECT_NEAR(hit->distance, c.expectedDistance, 1e-3f);
        }
        rt.Destroy(box);
        Frames(1);
    }
}

TEST_F(PhysicsRaycastTest, MaxDistanceMaskAndTriggersDecideTheHit) {
    Enemy("enemy", {0, 0, -2.0f});  // face at z = -1.6
    SceneObject& zone = Wall("zone", {0, 0, -1.0f}, {2, 2, 0.2f}, GamePhysics::ENEMY);  // face at z = -0.9
    // The zone shares the enemy's layer, so the mask lets both through and the trigger setting
    // alone decides whether the zone, which is nearer, is reported.
    zone.GetComponent<Collider>()->SetTrigger(true);
    Wall("bumper", {0, 0, -3.0f}, {2, 2, 0.2f}, GamePhysics::BUMPER);  // face at z = -2.9

    struct Case {
        const char* what;
        float maxDistance;
        std::uint32_t mask;
        QueryTriggers triggers;
        const char* expected;  // nullptr: no hit
    };
    // The first two rows bracket the enemy's face at 1.6 with reaches of 1.7 and 1.55. The bumper
    // rows must look past the nearer enemy and zone, because filtering by mask comes before
    // choosing the closest hit.
    const Case cases[] = {
        {"enemy within reach (1.6 away)", 1.7f, EnemyMask(), QueryTriggers::Ignore, "enemy"},
        {"enemy just out of reach", 1.55f, EnemyMask(), QueryTriggers::Ignore, nullptr},
        {"trigger in front when asked", 1.7f, EnemyMask(), QueryTriggers::Collide, "zone"},
        {"other layers only", 5.0f, Layers::Mask({"Bumper"}), QueryTriggers::Collide, "bumper"},
        {"nothing on the mask", 5.0f, Layers::Mask({"Player"}), QueryTriggers::Collide, nullptr},
        {"empty mask", 5.0f, 0u, QueryTriggers::Collide, nullptr},
        {"unlimited reach", std::numeric_limits<float>::infinity(), Layers::Mask({"Bumper"}), QueryTriggers::Ignore, "bumper"},
        {"zero reach", 0.0f, Physics::ALL_LAYERS, QueryTriggers::Collide, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The direction has length 2 on purpose: reach is measured in world units, not in
        // multiples of the direction. If it were multiplied by that length, 1.55 would become 3.1
        // and the out-of-reach row would hit the enemy.
        auto hit = world.Raycast({0, 0.2f, 0}, {0, 0, -2.0f}, c.maxDistance, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->object->Name(), c.expected);
        EXPECT_EQ(hit->collider, hit->object->GetComponent<Collider>());
    }
    // A zero direction gives no ray to follow, so the result is empty even with every layer and
    // triggers included.
    EXPECT_FALSE(world.Raycast({0, 0.2f, 0}, Vector3(0.0f), 5.0f, Physics::ALL_LAYERS, QueryTriggers::Collide));
}

TEST_F(PhysicsRaycastTest, FacadeQueriesTheCurrentRuntimesWorld) {
    Wall("wall", {0, 0, 3.0f}, {2, 2, 0.2f});
    // Mask and trigger handling are left to the facade's defaults, which must still find a plain
    // wall. Its near face is at 3.0 - 0.1 = 2.9.
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 2.9f, 1e-3f);
    EXPECT_EQ(Physics::World(), &world);
    const IPhysicsQueries& queries = world;
    // The same ray must also work for a caller that holds only the query interface.
    EXPECT_TRUE(queries.Raycast({0, 0, 0}, {0, 0, 1}, 10.0f, Physics::ALL_LAYERS, QueryTriggers::Ignore));
}

// Uses no fixture, because here the runtime must have no physics world. The box lies on the ray's
// path, so an empty result comes from the absent world and not from the geometry.
TEST(PhysicsFacadeTest, FindsNothingWithoutAWorld) {
    Log::SetConsoleEnabled(false);
    {
        Runtime rt;
        SceneObject& o = rt.CreateObject("wall");
        o.AddComponent<BoxCollider>();
        EXPECT_EQ(Physics::World(), nullptr);
        EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, 10.0f));
    }
    // By now the runtime has been destroyed, so the facade has to answer without one as well.
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, 10.0f));
    Log::SetConsoleEnabled(true);
}

TEST_F(PhysicsRaycastTest, QueriesSeeAKinematicBodyWhereTheLastTickPutIt) {
    SceneObject& enemy = Enemy("enemy", {0, 0, -2.0f});
    enemy.GetTransform().SetPosition({0, 0, -1.0f});
    auto before = world.Raycast({0, 0.2f, 0}, {0, 0, -1}, 5.0f, EnemyMask(), QueryTriggers::Ignore);
    ASSERT_TRUE(before.has_value());
    // The transform has already moved, but the body has not: its face is still at -1.6. After the
    // tick the face is at -1.0 + 0.4 = -0.6, which gives 0.6.
    EXPECT_NEAR(before->distance, 1.6f, 1e-3f);
    Frames(1);
    auto after = world.Raycast({0, 0.2f, 0}, {0, 0, -1}, 5.0f, EnemyMask(), QueryTriggers::Ignore);
    ASSERT_TRUE(after.has_value());
    EXPECT_NEAR(after->distance, 0.6f, 1e-3f);
}

TEST_F(PhysicsRaycastTest, ScaleAndCentreShapeTheCollider) {
    struct Case {
        const char* what;
        Vector3 scale;
        Vector3 center;
        float expectedDistance;  // from z = -5 toward +z; the object sits at the origin
    };
    // The near face lies at scale times (centre - 0.5) along z, with the ray starting 5 before the
    // origin. For the last row that is 2 * (-1 - 0.5) = -3, so the distance is 2. The centre
    // offset is therefore scaled together with the size.
    const Case cases[] = {
        {"plain", Vector3(1.0f), Vector3(0.0f), 4.5f},
        {"uniform scale", Vector3(2.0f), Vector3(0.0f), 4.0f},
        {"non-uniform scale", Vector3(1, 1, 3), Vector3(0.0f), 3.5f},
        {"centre", Vector3(1.0f), Vector3(0, 0, -1), 3.5f},
        {"scaled centre", Vector3(2.0f), Vector3(0, 0, -1), 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& o = rt.CreateObject("box");
        o.GetTransform().SetLocalScale(c.scale);
        auto& box = o.AddComponent<BoxCollider>(Vector3(1.0f));
        box.SetCenter(c.center);
        // No tick runs between setting up the box and this cast, so a new collider must be visible
        // to queries at once, with its scale and centre applied.
        auto hit = world.Raycast({0, 0, -5}, {0, 0, 1}, 10.0f, Physics::ALL_LAYERS, QueryTriggers::Collide);
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->distance, c.expectedDistance, 1e-3f);
        rt.Destroy(o);
        Frames(1);
    }

    // A scale change after creation applies at the next tick.
    SceneObject& ball = rt.CreateObject("ball");
    ball.AddComponent<SphereCollider>(0.5f);
    ball.GetTransform().SetLocalScale(Vector3(3.0f));
    Frames(1);
    auto hit = world.Raycast({0, 0, -5}, {0, 0, 1}, 10.0f, Physics::ALL_LAYERS, QueryTriggers::Collide);
    ASSERT_TRUE(hit.has_value());
    // The radius grows to 0.5 * 3 = 1.5, so the surface is met at 5 - 1.5 = 3.5.
    EXPECT_NEAR(hit->distance, 3.5f, 1e-3f);
}

}  // namespace
}  // namespace PhysicsTesting
