#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Engine/Physics/BoxCollider.h"
#include "Game/Backend/Gameplay/Statuses/EStatusType.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/DashAndAttack.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/Projectile.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/ProjectileAttack.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/ProjectilePool.h"
#include "Game/Frontend/Gameplay/Enemies/EnemiesFixture.h"

namespace EnemiesTest {
namespace {

int Haptics(Engine::HapticType type) {
    int n = 0;
    for (const auto& r : Engine::Haptics::Recorded()) n += r.type == type;
    return n;
}

class DashTest : public EnemiesFixture {
protected:
    DashTest() { Build({{"kamikaze", 0, 0}}); }
    // Frames until the player has taken `hits` hits (at most `limit` seconds).
    bool UntilHits(size_t hits, float limit) {
        for (int i = 0; i < static_cast<int>(limit / FRAME) && playerData.received.size() < hits; ++i) Frames(1);
        return playerData.received.size() >= hits;
    }
    Game::DashAndAttack& Dash(Game::Enemy& e) { return *e.Object().GetComponent<Game::DashAndAttack>(); }
};

TEST_F(DashTest, TouchingThePlayerDealsHalfAtOnceThenTheFullForceOnLandingAndTheEnemyDies) {
    Game::Enemy& enemy = Spawn("kamikaze", {0, 0, 2.4f});  // force 7, walking into the player at z 1
    const int before = team.RemainingEnemies();
    ASSERT_TRUE(UntilHits(1, 6.0f));
    EXPECT_EQ(playerData.received, std::vector<int>{3});
    EXPECT_FALSE(playerDamage->CanMakeImpact());  // the touch came with a hit reaction
    Seconds(1.1f);
    EXPECT_EQ(playerData.received.size(), 1u);
    EXPECT_TRUE(enemy.Object().ActiveSelf());
    Seconds(0.15f);  // 1.0 s of delay plus the 0.2 s jump
    EXPECT_EQ(playerData.received, (std::vector<int>{3, 7}));
    EXPECT_EQ(Haptics(Engine::HapticType::MediumImpact), 1);
    EXPECT_FALSE(enemy.Object().ActiveSelf());
    EXPECT_EQ(team.RemainingEnemies(), before - 1);
    Seconds(2.0f);
    EXPECT_EQ(playerData.received.size(), 2u);
}

TEST_F(DashTest, TheWarningMarkShowsBeforeTheDashAndTheBodyJumpsAtThePlayer) {
    Game::Enemy& enemy = Spawn("kamikaze", {0, 0, 2.4f});
    Engine::Transform* mark = Dash(enemy).ActivationMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->LocalScale(), Vector3(0.0f));
    ASSERT_TRUE(UntilHits(1, 6.0f));
    Seconds(0.3f);
    EXPECT_NEAR(mark->LocalScale().x, 1.0f, 1e-3f);
    Seconds(0.8f);  // 1.1 s: the jump is under way
    const Vector3 body = enemy.GetParts().visualExplosionTransform->Position();
    EXPECT_LT(body.z, enemy.GetTransform().Position().z - 0.05f);
}

TEST_F(DashTest, TheKillWallStopsTheEnemyAndSetsOffTheSameExplosionAndThePlayerCannotTriggerItAgain) {
    Engine::SceneObject& wall = runtime->CreateObject("KillWall");
    wall.SetLayer(Game::GamePhysics::KILL_WALL);
    wall.GetTransform().SetPosition({0, 0.5f, 4.0f});
    wall.AddComponent<Engine::BoxCollider>(Vector3(6.0f, 1.0f, 0.2f)).SetTrigger(true);
    Game::Enemy& enemy = Spawn("kamikaze", {0, 0, 4.6f});
    Seconds(0.8f);
    ASSERT_TRUE(enemy.EnemyData()->selfDestroy);
    const float stoppedAt = enemy.EnemyData()->Position().z;
    EXPECT_TRUE(playerData.received.empty());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(enemy.EnemyData()->Position().z, stoppedAt);
    ASSERT_TRUE(UntilHits(1, 1.5f));
    EXPECT_EQ(playerData.received, std::vector<int>{7});  // the full force, no touch damage
    EXPECT_FALSE(enemy.Object().ActiveSelf());
    EXPECT_EQ(Haptics(Engine::HapticType::MediumImpact), 1);
}

TEST_F(DashTest, ASecondTouchDoesNothing) {
    Game::Enemy& enemy = Spawn("kamikaze", {0, 0, 2.4f});
    ASSERT_TRUE(UntilHits(1, 6.0f));
    EXPECT_TRUE(Dash(enemy).AlreadyTriggered());
    // Another contact before the dash (the player walks into it again).
    Dash(enemy).PerformAttack();  // what a contact would start, were it not already triggered
    Seconds(1.5f);
    EXPECT_EQ(playerData.received, (std::vector<int>{3, 7}));
}

// Mend: the pending dash and mark calls ended when the enemy went back to its pool; before,
// they only checked attackActive, which the reused instance had set again.
TEST_F(DashTest, AKamikazeKilledBeforeItsDashLeavesNothingPendingForTheNextLifeOfItsInstance) {
    Game::Enemy& enemy = Spawn("kamikaze", {0, 0, 2.4f});
    ASSERT_TRUE(UntilHits(1, 6.0f));
    Seconds(0.3f);
    enemy.EnemyData()->DealDamage(100);  // a ball kills it mid-warning
    Game::Enemy& next = Spawn("kamikaze", {0, 0, 8.0f});
    ASSERT_EQ(&next, &enemy);
    Seconds(1.5f);
    EXPECT_EQ(playerData.received, std::vector<int>{3});
    EXPECT_TRUE(next.Object().ActiveSelf());
    EXPECT_EQ(next.GetParts().visualExplosionTransform->LocalPosition(), Vector3(0.0f));
    EXPECT_TRUE(next.GetParts().collider->Enabled());
    EXPECT_EQ(Dash(next).ActivationMark()->LocalScale(), Vector3(0.0f));
}

TEST_F(DashTest, APausedGameStillRunsTheDashDelays) {
    Spawn("kamikaze", {0, 0, 2.4f});
    ASSERT_TRUE(UntilHits(1, 6.0f));
    settings.SetGamePaused(true);
    Seconds(1.3f);
    EXPECT_EQ(playerData.received, (std::vector<int>{3, 7}));
}

class ProjectileTest : public EnemiesFixture {
protected:
    ProjectileTest() { Build({{"turret", 1, 0}}); }
    Game::ProjectilePool& Pool() { return *projectiles->Pools()[0]; }
    Game::ProjectileAttack& Shooter(Game::Enemy& e) { return *e.Object().GetComponent<Game::ProjectileAttack>(); }
    // A turret far up the lane, aged, held in place.
    Game::Enemy& Turret() {
        Game::Enemy& turret = Spawn("turret", {0, 0, 8});
        turret.EnemyData()->selfDestroy = true;
        return turret;
    }
};

TEST_F(ProjectileTest, ATurretTurnsRecoilsAndFiresAtThePlayerWhenItsIntervalEnds) {
    Turret();
    Seconds(1.9f);
    EXPECT_TRUE(Pool().Busy().empty());
    Seconds(0.45f);  // 2 s, then the 0.2 s turn
    ASSERT_EQ(Pool().Busy().size(), 1u);
    EXPECT_TRUE(Pool().Busy()[0]->Fired());
    EXPECT_EQ(sounds.Count(Game::SoundType::EnemyRocket), 1);
    EXPECT_EQ(Pool().Busy()[0]->AttackForce(), 5);
}

TEST_F(ProjectileTest, AFrozenTurretSkipsTheShotThatFallsDueAndDrawsANewInterval) {
    Game::Enemy& turret = Turret();
    turret.EnemyData()->StatusesData().Add(Game::EStatusType::Frozen, 2.1f, 0.0f);
    Seconds(2.5f);
    EXPECT_TRUE(Pool().Busy().empty());
    EXPECT_EQ(sounds.Count(Game::SoundType::EnemyRocket), 0);
    EXPECT_LT(Shooter(turret).AccumulatedTime(), 1.0f);  // started over
    Seconds(2.0f);                                       // thawed: the next one flies
    EXPECT_EQ(Pool().Busy().size(), 1u);
}

TEST_F(ProjectileTest, AMissFliesTenUnitsPastTheAimPointAndIsRecalledAfterItsLifetime) {
    Game::Projectile* shot = projectiles->GetProjectile("shell");
    ASSERT_NE(shot, nullptr);
    const Vector3 start{3, 0.5f, 8}, aim{3, 0.5f, 6};  // nowhere near the player
    shot->Fire(start, aim, 5);
    Seconds(1.3f);  // 12 units at 10 per second
    EXPECT_NEAR(glm::distance(shot->GetTransform().Position(), Vector3(3, 0.5f, -4)), 0.0f, 1e-3f);
    EXPECT_TRUE(shot->Fired());
    Seconds(1.75f);  // 3 s of life
    EXPECT_FALSE(shot->Fired());
    EXPECT_EQ(shot->GetTransform().LocalPosition(), Vector3(0.0f));
    EXPECT_TRUE(Pool().Busy().empty());
    EXPECT_EQ(Pool().Idle().size(), 4u);
    EXPECT_TRUE(playerData.received.empty());
}

TEST_F(ProjectileTest, AHitDealsTheForceWithoutAReactionAndIsRecalledAtOnce) {
    Game::Projectile* shot = projectiles->GetProjectile("shell");
    shot->Fire({0, 0.5f, 6}, playerDamage->GetTransform().Position(), 5);
    Seconds(0.6f);
    EXPECT_EQ(playerData.received, std::vector<int>{5});
    EXPECT_TRUE(playerDamage->CanMakeImpact());
    EXPECT_FALSE(shot->Fired());
    EXPECT_EQ(Pool().Idle().size(), 4u);
    EXPECT_EQ(sounds.Count(Game::SoundType::EnemyRocketExplosion), 1);
    EXPECT_EQ(Haptics(Engine::HapticType::MediumImpact), 1);
}

// Mend: releasing a projectile ends its lifetime timer; before, the first flight's timer could
// recall the reused projectile in the middle of its next flight.
TEST_F(ProjectileTest, AReusedProjectileIsNotRecalledByItsPreviousFlightsTimer) {
    Game::Projectile* shot = projectiles->GetProjectile("shell");
    shot->Fire({0, 0.5f, 6}, playerDamage->GetTransform().Position(), 5);
    Seconds(0.6f);
    ASSERT_FALSE(shot->Fired());  // hit and released; its first timer would end at 3 s
    Seconds(1.9f);
    Game::Projectile* again = projectiles->GetProjectile("shell");
    ASSERT_EQ(again, shot);
    again->Fire({3, 0.5f, 30}, {3, 0.5f, 20}, 5);  // a long miss, far from the player
    Seconds(1.0f);  // 3.5 s after the first shot
    EXPECT_TRUE(again->Fired());
    Seconds(2.1f);  // 3.1 s into its own flight
    EXPECT_FALSE(again->Fired());
}

TEST_F(ProjectileTest, PausedTurretsStandStillButProjectileLifetimesRun) {
    Game::Enemy& turret = Turret();
    Seconds(1.0f);
    const float waited = Shooter(turret).AccumulatedTime();
    Game::Projectile* shot = projectiles->GetProjectile("shell");
    shot->Fire({3, 0.5f, 30}, {3, 0.5f, 20}, 5);
    settings.SetGamePaused(true);
    Seconds(3.2f);
    EXPECT_FLOAT_EQ(Shooter(turret).AccumulatedTime(), waited);
    EXPECT_FALSE(shot->Fired());
}

TEST_F(ProjectileTest, AFrozenClockStopsTheFlightButNotTheLifetime) {
    Game::Projectile* shot = projectiles->GetProjectile("shell");
    shot->Fire({3, 0.5f, 30}, {3, 0.5f, 20}, 5);
    Seconds(0.5f);
    const Vector3 at = shot->GetTransform().Position();
    Engine::Time::SetTimeScale(0.0f);
    Seconds(1.0f);
    EXPECT_EQ(shot->GetTransform().Position(), at);
    Seconds(1.6f);
    EXPECT_FALSE(shot->Fired());
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(ProjectileTest, AnEmptyPoolSkipsTheShotWithOneLine) {
    Engine::LogCapture log;
    for (int i = 0; i < 4; ++i) ASSERT_NE(projectiles->GetProjectile("shell"), nullptr);
    EXPECT_EQ(projectiles->GetProjectile("shell"), nullptr);
    EXPECT_EQ(projectiles->GetProjectile("shell"), nullptr);
    EXPECT_EQ(log.Count("[Projectiles] The shell pool is empty; shots are not fired until one returns"), 1);
    EXPECT_EQ(projectiles->GetProjectile("unknown"), nullptr);
}

}  // namespace
}  // namespace EnemiesTest
