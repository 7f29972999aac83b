#include <gtest/gtest.h>

#include "BallFieldFixture.h"
#include "Game/Backend/Gameplay/Configs/Perks/PerkDatabase.h"
#include "Game/Backend/Gameplay/Perks/PerksData.h"
#include "Game/Backend/Gameplay/Player/BallsData.h"
#include "Game/Frontend/Gameplay/Gun/GhostBullet.h"

namespace {

using namespace BallTest;
using Game::SoundType;
using Game::VFXType;

class BulletTest : public BallFieldFixture {
protected:
    // Fires one ball of the kind from `gun` and returns it once it is out.
    Game::Bullet& Fire(Game::PlayerGun&, const std::string& kind = "default") {
        const size_t before = Bullets().size();
        player.BallsData().AddBalls(Ball(kind));
        EXPECT_TRUE(FramesUntil([&] { return !player.BallsData().HasAnyBall(); }));
        for (Game::Bullet* b : Bullets())
            if (b->Object().ActiveSelf() && !b->IsReturning() && b->BallDescriptor() == &Ball(kind)) return *b;
        ADD_FAILURE() << "no ball left the gun (" << before << " before)";
        return *Bullets().front();
    }
    // A parked ball would leave again in the same frame: the next shot waits a long time.
    void HoldFire() { player.StatisticsData().ApplyStatistics(Game::EStatistic::ShootRate, 1000.0f); }
    int ShieldParticles() const {
        int n = 0;
        for (const auto& p : vfx.particles) n += p.type == VFXType::bulletShield;
        return n;
    }
};

TEST_F(BulletTest, ShieldContactsCountTowardOneSpeedUpEachPlayFeedbackAndNeverReturn) {
    WalledField(2.0f, -2.0f, 4.0f, Game::GamePhysics::SHIELD);
    Game::PlayerGun& gun = MakeGun({0.0f, BALL_Y, 0.0f}, glm::normalize(Vector3(0.6f, 0.0f, 1.0f)));
    Game::Bullet& ball = Fire(gun);
    int lastHits = 0;
    ASSERT_TRUE(FramesUntil([&] {
        const int hits = ball.Hits();
        EXPECT_GE(hits, lastHits);
        lastHits = hits;
        EXPECT_EQ(ShieldParticles(), hits);
        EXPECT_EQ(sounds.Count(SoundType::BulletHitShield), hits);
        EXPECT_FALSE(ball.IsReturning());
        EXPECT_EQ(ball.SpedUp(), hits >= 10) << "after " << hits << " contacts";
        EXPECT_NEAR(Speed(ball), hits >= 10 ? 12.0f : 6.0f, 0.06f) << "after " << hits << " contacts";
        return hits >= 25;
    }, 3000));
    // Later contacts change nothing: one speed-up per launch.
    EXPECT_NEAR(Speed(ball), 12.0f, 0.12f);
    EXPECT_EQ(sounds.Count(SoundType::BulletHitEnemy), 0);

    // The next launch of the same ball gets its own speed-up.
    gun.TryReturnBullet(ball);
    Game::Bullet& again = Fire(gun);
    ASSERT_EQ(&again, &ball);
    EXPECT_EQ(ball.Hits(), 0);
    EXPECT_FALSE(ball.SpedUp());
    Frames(1);
    EXPECT_NEAR(Speed(ball), 6.0f, 0.06f);
    ASSERT_TRUE(FramesUntil([&] { return ball.Hits() >= 10; }, 3000));
    EXPECT_TRUE(ball.SpedUp());
    EXPECT_NEAR(Speed(ball), 12.0f, 0.12f);
}

TEST_F(BulletTest, AFlyingBallTouchingTheAvatarIsParkedAtOnceAndRequeued) {
    // The avatar's body in the ball's path: a solid on the Player layer.
    SceneObject& avatar = Wall("Avatar", {0.0f, BALL_Y, 3.0f}, {0.8f, 1.2f, 0.8f}, Game::GamePhysics::PLAYER);
    avatar.SetTag("Player");
    Game::PlayerGun& gun = MakeGun();
    Game::Bullet& ball = Fire(gun);
    HoldFire();
    ASSERT_TRUE(FramesUntil([&] { return !ball.Object().ActiveSelf(); }, 120));
    EXPECT_FALSE(ball.IsReturning()) << "no homing flight";
    EXPECT_EQ(gun.BulletCache(), std::vector<Game::Bullet*>{&ball});
    ASSERT_EQ(player.BallsData().Count(), 1);
    EXPECT_EQ(player.BallsData().Balls().front(), &Ball("default"));
    EXPECT_LT(ball.GetTransform().Position().z, 3.0f);
}

TEST_F(BulletTest, AReturningBallPassesEnemiesUnhurtAndParksOnlyAtItsOwnGun) {
    Game::PlayerGun& gun = MakeGun({0.0f, BALL_Y, 0.0f}, {1.0f, 0.0f, 0.0f});
    Game::PlayerGun& other = MakeGun({0.75f, BALL_Y, -4.5f}, {0.0f, 0.0f, 1.0f}, "OtherGun");
    Wall("Boundary", {3.0f, BALL_Y, 0.0f}, {0.2f, 2.0f, 4.0f}).SetTag("ReturnToPlayer");
    Game::Bullet& ball = Fire(gun);
    HoldFire();
    ASSERT_TRUE(FramesUntil([&] { return ball.IsReturning(); }, 120));
    // The gun walks away; the way back crosses an enemy and another gun.
    gun.GetTransform().SetPosition({0.0f, BALL_Y, -6.0f});
    Game::Enemy& enemy = MakeEnemy({1.5f, BALL_Y, -3.0f});
    const int contactsBefore = ball.Hits();
    ASSERT_TRUE(FramesUntil([&] { return !ball.Object().ActiveSelf(); }, 300));
    EXPECT_EQ(Loss(enemy), 0);
    EXPECT_EQ(sounds.Count(SoundType::BulletHitEnemy), 0);
    EXPECT_EQ(ball.Hits(), contactsBefore);
    EXPECT_TRUE(other.BulletCache().empty());
    EXPECT_EQ(gun.BulletCache(), std::vector<Game::Bullet*>{&ball});
    EXPECT_LT(glm::distance(ball.GetTransform().Position(), gun.GetTransform().Position()), 0.6f);
    EXPECT_EQ(player.BallsData().Count(), 1);
}

TEST_F(BulletTest, AReturningBallHomesAtTheReturnSpeedTimesBulletSpeed) {
    Game::PlayerGun& gun = MakeGun();
    Game::Bullet& ball = Fire(gun);
    Frames(20);
    ball.StartReturnSequence();
    Frames(2);
    const Vector3 toGun = glm::normalize(gun.GetTransform().Position() - ball.GetTransform().Position());
    EXPECT_NEAR(Speed(ball), 15.0f * 0.5f, 1e-3f) << "not held to the flight's speed limit";
    EXPECT_GT(glm::dot(glm::normalize(ball.Body()->Velocity()), toGun), 0.999f);
}

TEST_F(BulletTest, APlainBallRemovesExactlyTheMetaAttackBonusPerEnemyContact) {
    Wall("Back", {0.0f, BALL_Y, -3.0f}, {4.0f, 2.0f, 0.2f});
    Game::Enemy& enemy = MakeEnemy({0.0f, BALL_Y, 3.0f});
    Game::PlayerGun& gun = MakeGun();
    Game::Bullet& ball = Fire(gun);
    ASSERT_EQ(Ball("default").SfxType(), SoundType::BulletHitEnemy);
    // Each enemy contact plays the kind's sound and the enemy-hit sound: here both the same.
    ASSERT_TRUE(FramesUntil([&] { return sounds.Count(SoundType::BulletHitEnemy) >= 6; }, 600));
    const int contacts = sounds.Count(SoundType::BulletHitEnemy) / 2;
    EXPECT_EQ(sounds.Count(SoundType::BulletHitEnemy) % 2, 0);
    // Attack level 1 of the test account gives 2 per hit; the default ball deals nothing itself.
    EXPECT_EQ(Loss(enemy), 2 * contacts);
    EXPECT_FALSE(ball.IsReturning());
}

TEST_F(BulletTest, AGhostBallHurtsAnEnemyOnceEachTimeItPassesAndItsOwnContactsHurtNothing) {
    const Game::PerkDescriptor* perk = data.player.perks.FindById("ghost_ball");
    ASSERT_NE(perk, nullptr);
    player.PerksData().ApplyPerk(*perk);
    // Two walls to bounce between and an enemy in the middle: every pass is one entry.
    Wall("Back", {0.0f, BALL_Y, -1.5f}, {4.0f, 2.0f, 0.2f});
    Wall("Front", {0.0f, BALL_Y, 7.0f}, {4.0f, 2.0f, 0.2f});
    Game::Enemy& enemy = MakeEnemy({0.0f, BALL_Y, 3.0f});
    Game::PlayerGun& gun = MakeGun();
    Game::Bullet& ball = Fire(gun, "ghost_ball");
    ASSERT_NE(dynamic_cast<Game::GhostBullet*>(&ball), nullptr);
    const int perHit = static_cast<int>(perk->PerkParameters().front().Value(0)) + 2;

    ASSERT_TRUE(FramesUntil([&] { return Loss(enemy) > 0; }, 120));
    EXPECT_EQ(Loss(enemy), perHit);
    const int hitsAfterFirstPass = ball.Hits();
    // Out past the enemy, off the far wall, and back through it.
    ASSERT_TRUE(FramesUntil([&] { return ball.Body()->Velocity().z < 0.0f; }, 300));
    EXPECT_EQ(Loss(enemy), perHit) << "one hit per entry, however long it stays inside";
    ASSERT_TRUE(FramesUntil([&] { return Loss(enemy) > perHit; }, 300));
    EXPECT_EQ(Loss(enemy), 2 * perHit);
    ASSERT_EQ(Ball("ghost_ball").SfxType(), SoundType::BulletHitEnemy);
    EXPECT_EQ(sounds.Count(SoundType::BulletHitEnemy), 2) << "the kind's sound only, not the enemy-hit sound too";
    EXPECT_GE(ball.Hits(), hitsAfterFirstPass + 2);
}

}  // namespace
