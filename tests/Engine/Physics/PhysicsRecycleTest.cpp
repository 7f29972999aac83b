// Bodies and colliders taken out of the world and put back, as pools do, among other bodies: the
// pairs they end and the bodies that stay.

#include <string>
#include <vector>

#include "PhysicsFixture.h"

namespace PhysicsTesting {
namespace {

class PhysicsRecycleTest : public PhysicsFixture {};

// Writes every trigger callback to one log shared by all objects, so the order across them shows.
class SharedEar : public Component {
public:
    explicit SharedEar(std::vector<std::string>& log) : _log(log) {}

protected:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
    void Note(const char* kind, Collider& other) { _log.push_back(Object().Name() + " " + kind + " " + other.Object().Name()); }
    std::vector<std::string>& _log;
};

TEST_F(PhysicsRecycleTest, ObjectLeavingTheWorldEndsEachOfItsPairsInPairOrder) {
    struct Case {
        const char* name;
        void (*act)(SceneObject& zone, std::vector<SceneObject*>& enemies, Runtime& rt);
        std::vector<std::string> heard;  // after the next tick
    };
    const Case cases[] = {
        {"zone switched off after its first enemy left",
         [](SceneObject& zone, std::vector<SceneObject*>&, Runtime&) { zone.SetActive(false); },
         {"e2 exit zone", "e3 exit zone", "e4 exit zone"}},
        {"enemy switched off and on between two ticks",
         [](SceneObject&, std::vector<SceneObject*>& e, Runtime&) {
             e[2]->SetActive(false);
             e[2]->SetActive(true);
         },
         {"zone exit e3", "e3 exit zone", "zone enter e3", "e3 enter zone"}},
        {"zone destroyed", [](SceneObject& zone, std::vector<SceneObject*>&, Runtime& rt) { rt.Destroy(zone); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        SceneObject& zone = Wall("zone", {3.0f, 0, 0}, {10, 2, 2});
        zone.GetComponent<Collider>()->SetTrigger(true);
        zone.AddComponent<SharedEar>(log);
        std::vector<SceneObject*> enemies;
        for (int i = 0; i < 4; ++i) {
            enemies.push_back(&Enemy("e" + std::to_string(i + 1), {1.5f * static_cast<float>(i), 0, 0}, Vector3(0.5f)));
            enemies.back()->AddComponent<SharedEar>(log);
        }
        Frames(1);
        ASSERT_EQ(log.size(), 8u);
        // The first enemy goes back to its pool, so the zone's own pairs are no longer the ones it began with.
        enemies[0]->SetActive(false);
        Frames(1);
        ASSERT_EQ(log.back(), "zone exit e1");
        log.clear();

        c.act(zone, enemies, rt);
        Frames(1);
        EXPECT_EQ(log, c.heard);
        Frames(1);
        EXPECT_EQ(log, c.heard) << "nothing more the tick after";

        if (SceneObject* z = rt.ActiveScene().Find("zone")) rt.Destroy(*z);
        for (SceneObject* e : enemies) rt.Destroy(*e);
        Frames(1);
    }
}

bool RayHits(PhysicsWorld& world, float x) {
    return world.Raycast({x, 0, -5}, {0, 0, 1}, 10.0f, IPhysicsQueries::ALL_LAYERS, QueryTriggers::Ignore).has_value();
}

TEST_F(PhysicsRecycleTest, BodiesLeaveInAnyOrderAndTheOthersKeepTheirColliders) {
    std::vector<SceneObject*> e;
    for (int i = 0; i < 5; ++i) e.push_back(&Enemy("e" + std::to_string(i), {2.0f * static_cast<float>(i), 0, 0}));
    SceneObject& sensor = rt.CreateObject("sensor", &e[3]->GetTransform());
    auto& sensorCollider = sensor.AddComponent<SphereCollider>(0.3f);
    sensorCollider.SetTrigger(true);
    Rigidbody& limited = Ball("limited", {0, 0, 20}, {0, 0, 0});
    Rigidbody& alsoLimited = Ball("alsoLimited", {10, 0, 20}, {0, 0, 0});
    limited.SetMaxSpeed(5.0f);
    alsoLimited.SetMaxSpeed(5.0f);
    Frames(1);

    rt.Destroy(*e[1]);
    e[0]->SetActive(false);  // the first body of the world's lists leaves
    limited.Object().SetActive(false);
    Frames(1);
    auto* body3 = e[3]->GetComponent<Rigidbody>();
    body3->SetEnabled(false);  // its colliders stay, as static ones
    Frames(1);
    EXPECT_EQ(e[3]->GetComponent<Collider>()->AttachedRigidbody(), nullptr);
    EXPECT_EQ(sensorCollider.AttachedRigidbody(), nullptr);
    EXPECT_EQ(e[2]->GetComponent<Collider>()->AttachedRigidbody(), e[2]->GetComponent<Rigidbody>());
    EXPECT_EQ(e[4]->GetComponent<Collider>()->AttachedRigidbody(), e[4]->GetComponent<Rigidbody>());

    e[0]->SetActive(true);
    rt.Destroy(*e[4]);
    body3->SetEnabled(true);
    alsoLimited.SetVelocity({0, 0, 50.0f});
    Frames(3);
    const std::vector<bool> hits = {RayHits(world, 0), RayHits(world, 2), RayHits(world, 4), RayHits(world, 6),
                                    RayHits(world, 8)};
    EXPECT_EQ(hits, (std::vector<bool>{true, false, true, true, false}));
    EXPECT_EQ(e[0]->GetComponent<Collider>()->AttachedRigidbody(), e[0]->GetComponent<Rigidbody>());
    EXPECT_EQ(e[3]->GetComponent<Collider>()->AttachedRigidbody(), body3);
    EXPECT_EQ(sensorCollider.AttachedRigidbody(), body3);
    EXPECT_EQ(body3->MainCollider(), e[3]->GetComponent<Collider>());
    EXPECT_LE(glm::length(alsoLimited.Velocity()), 5.0f + 1e-3f);
    EXPECT_GT(alsoLimited.GetTransform().Position().z, 20.0f);

    // A kinematic body moved by its transform still pushes a ball after the others came and went.
    Rigidbody& ball = Ball("ball", {4.0f, 0, 1.5f}, {0, 0, 0});
    e[2]->GetTransform().SetPosition({4.0f, 0, 1.3f});
    Frames(2);
    EXPECT_GT(ball.Velocity().z, 0.1f);
}

// A pool hands out a kinematic body where it was parked and the spawner puts it at its spawn point
// before the next tick: the body appears there. Only motion while in the world is swept, so a
// trigger between the parking place and the spawn point (the enemies' kill wall) hears nothing;
// a later walk through it is heard.
TEST_F(PhysicsRecycleTest, BodyTakenOutOfAPoolAndPlacedBeforeATickDoesNotSweepFromItsParkingPlace) {
    for (const bool reused : {false, true}) {
        SCOPED_TRACE(reused ? "taken out a second time" : "taken out the first time");
        std::vector<std::string> log;
        SceneObject& wall = Wall("wall", {0, 0, 5.0f}, {10, 2, 0.6f}, GamePhysics::KILL_WALL);
        wall.GetComponent<Collider>()->SetTrigger(true);
        wall.AddComponent<SharedEar>(log);
        SceneObject& enemy = Enemy("enemy", {0, 0, 0});
        enemy.AddComponent<SharedEar>(log);
        enemy.SetActive(false);
        Frames(1);
        if (reused) {
            enemy.SetActive(true);
            enemy.GetTransform().SetPosition({0, 0, 2.0f});
            Frames(1);
            enemy.SetActive(false);
            Frames(1);
        }
        ASSERT_TRUE(log.empty());
        enemy.GetTransform().SetPosition({0, 0, 0});  // parked
        enemy.SetActive(true);
        enemy.GetTransform().SetPosition({0, 0, 10.0f});  // the spawn point, beyond the wall
        Frames(1);
        EXPECT_TRUE(log.empty()) << log.front();
        enemy.GetTransform().SetPosition({0, 0, 4.0f});  // walked through the wall in one tick
        Frames(1);
        EXPECT_EQ(log, (std::vector<std::string>{"wall enter enemy", "enemy enter wall"}));
        rt.Destroy(wall);
        rt.Destroy(enemy);
        Frames(1);
    }
}

}  // namespace
}  // namespace PhysicsTesting
