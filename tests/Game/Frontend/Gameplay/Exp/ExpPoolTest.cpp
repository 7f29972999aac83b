/*
 * Exercises the experience pickup pool through its free list and its busy list. Taking a pickup
 * removes it from the back of the free list and activates it; returning it moves it to the origin,
 * hides it and puts it at the back again. Spawners drop loot by drawing on that same pool, so a
 * drop shows up as the last busy entry. BuildPool has to run first in a test, as the spawners and
 * the lists depend on the pool it makes.
 */
#include <glm/geometric.hpp>

#include "Game/Frontend/Gameplay/Exp/ExpFixture.h"

namespace {

using Engine::Vector3;
using ExpTesting::DisableProbe;
using ExpTesting::ExpFixture;

using ExpPoolTest = ExpFixture;

TEST_F(ExpPoolTest, EveryPickupIsMadeAtLoadInjectedAndWaitingInactive) {
    Game::ExpPool& pool = BuildPool();
    ASSERT_EQ(pool.PoolList().size(), 3u);
    EXPECT_TRUE(pool.BusyList().empty());
    for (Game::ExpPickup* exp : pool.PoolList()) {
        EXPECT_FALSE(exp->Object().ActiveSelf());
        EXPECT_FALSE(exp->IsActive());
        EXPECT_EQ(exp->GetTransform().Parent(), &pool.GetTransform());
        EXPECT_EQ(exp->Object().Layer(), Game::GamePhysics::PICKUP);
    }
}

TEST_F(ExpPoolTest, TheLastReturnedIsTheNextTaken) {
    Game::ExpPool& pool = BuildPool();
    // Read before GetExp, which takes this entry off the list.
    Game::ExpPickup* last = pool.PoolList().back();
    Game::ExpPickup* taken = pool.GetExp();
    EXPECT_EQ(taken, last);
    EXPECT_TRUE(taken->IsActive());
    EXPECT_TRUE(taken->Object().ActiveSelf());
    // A second pickup stays out, so the free list goes 3, 2, 1 and back to 2 on the return.
    Game::ExpPickup* other = pool.GetExp();
    pool.ReturnExp(*taken);
    EXPECT_EQ(pool.GetExp(), taken);
    EXPECT_NE(other, taken);
}

TEST_F(ExpPoolTest, AReturnedPickupGoesToTheOriginBeforeItIsHiddenAndForgetsItsMagnet) {
    Game::ExpPool& pool = BuildPool();
    AddPlayer({0, 0, 0}, false);
    // None is taken yet, so whichever pickup Drop picks carries a probe.
    for (Game::ExpPickup* exp : pool.PoolList()) exp->Object().AddComponent<DisableProbe>();
    Game::ExpPickup& exp = Drop({0.3f, 0, 0});
    Frames(1);
    ASSERT_TRUE(exp.IsMagnetized());
    pool.ReturnExp(exp);
    const auto* probe = exp.Object().GetComponent<DisableProbe>();
    // The probe holds the position at the moment of disabling; reading the transform afterwards
    // could not show which came first.
    EXPECT_EQ(probe->disables, 1);
    EXPECT_EQ(probe->at, Vector3(0, 0, 0));
    EXPECT_FALSE(exp.IsMagnetized());
    // Returning it again (a late second touch) must not list it twice.
    pool.ReturnExp(exp);
    EXPECT_EQ(pool.PoolList().size(), 3u);
}

TEST_F(ExpPoolTest, ADropLandsNearItsEnemyTurnedStraightNeverAtTheOrigin) {
    BuildPool();
    Engine::SceneObject& enemy = AddSpawner({2.0f, 0.0f, 9.0f});
    for (int i = 0; i < 6; ++i) {
        // Whatever the reused pickup did before, the new drop starts from the enemy.
        Game::ExpPickup* exp = pool->PoolList().back();
        // Turned a quarter, its forward has a dot product of 0 with z, so a rotation that was left
        // over fails the check below.
        exp->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        enemy.GetComponent<Game::ExpLootSpawner>()->SpawnLoot();
        ASSERT_EQ(pool->BusyList().back(), exp);
        const Vector3 at = exp->GetTransform().Position();
        // With a scatter of 0.4 per axis, x lies in 1.6 to 2.4 and z in 8.6 to 9.4, well away from
        // the origin.
        EXPECT_LE(std::abs(at.x - 2.0f), 0.4f);
        EXPECT_LE(std::abs(at.z - 9.0f), 0.4f);
        EXPECT_EQ(at.y, 0.0f);
        EXPECT_NEAR(glm::dot(exp->GetTransform().Forward(), Vector3(0, 0, 1)), 1.0f, 1e-5f);
        pool->ReturnExp(*exp);
    }
}

TEST_F(ExpPoolTest, TwoDeathsInOneFrameWithOneFreePickupSkipTheSecondDropAndSaySoOnce) {
    Engine::LogCapture log;
    Game::ExpPool& pool = BuildPool();
    // Two drops use up two of the three pickups.
    AddSpawner({0, 0, 10}).GetComponent<Game::ExpLootSpawner>()->SpawnLoot();
    AddSpawner({1, 0, 10}).GetComponent<Game::ExpLootSpawner>()->SpawnLoot();
    ASSERT_EQ(pool.PoolList().size(), 1u);
    Engine::SceneObject& a = AddSpawner({-1, 0, 12});
    Engine::SceneObject& b = AddSpawner({1, 0, 12});
    a.GetComponent<Game::ExpLootSpawner>()->SpawnLoot();
    b.GetComponent<Game::ExpLootSpawner>()->SpawnLoot();
    EXPECT_EQ(pool.BusyList().size(), 3u);
    EXPECT_TRUE(pool.PoolList().empty());
    EXPECT_LT(pool.BusyList().back()->GetTransform().Position().x, 0.0f) << "the first death got the last pickup";
    // Another failed drop: the message must still be counted once.
    b.GetComponent<Game::ExpLootSpawner>()->SpawnLoot();
    Frames(2);
    EXPECT_EQ(log.Count("experience pickups are in play"), 1);
    EXPECT_EQ(pool.BusyList().size(), 3u);
}

TEST_F(ExpPoolTest, TakingAndReturningDoNotGrowTheLists) {
    Game::ExpPool& pool = BuildPool();
    const size_t free = pool.PoolList().capacity(), busy = pool.BusyList().capacity();
    for (int round = 0; round < 5; ++round) {
        Game::ExpPickup* a = pool.GetExp();
        Game::ExpPickup* b = pool.GetExp();
        Game::ExpPickup* c = pool.GetExp();
        // The order differs from the taking order, so entries also leave the middle of the busy
        // list.
        pool.ReturnExp(*b);
        pool.ReturnExp(*a);
        pool.ReturnExp(*c);
    }
    EXPECT_EQ(pool.PoolList().capacity(), free);
    EXPECT_EQ(pool.BusyList().capacity(), busy);
}

}  // namespace
