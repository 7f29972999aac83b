/*
 * Runs each kind of hit effect on fake surroundings and checks the health lost, the statuses
 * gained and the visuals requested. A test spawns enemies into the fake team, bundles target, hit
 * point and parameters into a context, executes the effect and measures the result with Loss. Each
 * test gets a new fixture, but the cases looped over inside one test share its team, player and
 * recorder, so most loops reset these first. The last test needs no fixture and checks that each
 * description is matched with its behaviour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Game/Backend/Gameplay/Configs/Enemies/EnemyDescriptor.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/AddStatusHitEffect.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/AoeDamageWithFriendlyFireEffect.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/EffectDatabase.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/FlatDamageEffect.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/LaserEffect.h"
#include "Game/Backend/Gameplay/Configs/Statuses/StatusDescriptor.h"
#include "Game/Support/FakeSaveStore.h"
#include "Game/Support/TestAccount.h"
#include "HitEffectFakes.h"

namespace {

using Engine::Vector3;
using Game::EffectContext;
using Game::EnemyData;
using Game::ParameterMap;
using Game::VFXType;
using Particle = GameTest::RecordingVfxPlayer::Particle;

// Every enemy hit adds the meta attack bonus: level 1 of the test account's attack upgrade.
constexpr int BONUS = 2;

class HitEffectsTest : public ::testing::Test {
protected:
    HitEffectsTest() {
        // The console switch is global and outlives the fixture, which is why the destructor turns
        // it back on.
        Engine::Log::SetConsoleEnabled(false);
        // Written before the account is built from the store, so the level is there whenever the
        // account reads it. The expected losses through BONUS depend on this value.
        store.SetInt("MetaStatisticAttack_UpgradeLevel", 1);
        account = std::make_unique<GameTest::TestAccount>(store);
    }
    ~HitEffectsTest() override { Engine::Log::SetConsoleEnabled(true); }

    // A live enemy of the team, past its first seconds in which hits are ignored, where the case
    // puts it (held in place while it ages).
    std::shared_ptr<EnemyData> Spawn(Vector3 at) {
        // Uses the fixture's descriptor as it is at this moment, so a test that wants other hit
        // points replaces it before spawning.
        auto enemy = std::make_shared<EnemyData>(kamikaze, at, account->account, 0, 0);
        enemy->selfDestroy = true;
        // The small extra step carries the enemy past the protected time instead of leaving it
        // right on the limit.
        enemy->Tick(EnemyData::GOD_MODE_TIME + 0.01f);
        enemy->selfDestroy = false;
        EXPECT_EQ(enemy->Position(), at);
        // Spawn order becomes the order in which area effects meet the enemies.
        team.enemies.push_back(enemy);
        return enemy;
    }
    // Measured from the maximum, so a test that raises the maximum must fill the current health
    // too, or the gap counts as damage.
    static int Loss(const EnemyData& enemy) { return enemy.HealthData().Max() - enemy.HealthData().Current(); }
    // Leaving out the parameters gives an empty map, the state in which death effects run.
    // Contexts share the fixture's team and player, so damage from several of them adds up.
    EffectContext Context(EnemyData& target, Vector3 hitPoint, ParameterMap parameters = {}) {
        return EffectContext(target, hitPoint, team, player, parameters);
    }

    GameTest::FakeSaveStore store;
    std::unique_ptr<GameTest::TestAccount> account;
    GameTest::FakeEnemyTeam team;
    GameTest::FakePlayerRunData player;
    GameTest::RecordingVfxPlayer vfx;
    // Attack force 3, plenty of hit points.
    Game::EnemyDescriptor kamikaze{"kamikaze", 1000, 3, 1, 0.0f, 0.0f, 0};
};

TEST_F(HitEffectsTest, FlatDamageTruncatesTowardZeroThenTheEnemyAddsTheBonus) {
    struct Case {
        float flatDamage;
        int expectedLoss;
    };
    // The fraction goes before the bonus is added: 3.7 becomes 3 and costs 5. With 0.99 nothing is
    // left, yet the bonus still lands and costs 2. Rounding down would turn -1.9 into -2 and cost
    // 0; truncating gives -1 and costs 1.
    const Case cases[] = {{3.7f, 3 + BONUS}, {5.0f, 5 + BONUS}, {0.99f, BONUS}, {-1.9f, BONUS - 1}};
    Game::FlatDamageEffectDescriptor descriptor("flat");
    const Game::FlatDamageEffect effect(descriptor);
    for (const auto& c : cases) {
        auto target = Spawn({0, 0, 5});
        // Only 0.2 from the target, so damage that spread at all would show here.
        auto bystander = Spawn({0.2f, 0, 5});
        auto ctx = Context(*target, {0, 0, 5}, {{"flatDamage", c.flatDamage}});
        effect.Execute(ctx, vfx);
        EXPECT_EQ(Loss(*target), c.expectedLoss) << c.flatDamage;
        EXPECT_EQ(Loss(*bystander), 0) << c.flatDamage;
    }
    EXPECT_TRUE(vfx.particles.empty());
}

TEST_F(HitEffectsTest, AMissingParameterIsLoggedOnceAndDealsNothing) {
    Engine::LogCapture log;
    Game::FlatDamageEffectDescriptor flatDescriptor("flat");
    // The false flag keeps the target inside its own blast, so a loss of zero comes from the
    // missing parameter and not from the target being spared.
    Game::AoeDamageEffectDescriptor areaDescriptor("blast", {false, 2.0f, VFXType::tankExplosion});
    const Game::FlatDamageEffect flat(flatDescriptor);
    const Game::AoeDamageEffect area(areaDescriptor);
    auto target = Spawn({0, 0, 5});
    // Three runs per effect, to show that the message is not repeated with every hit.
    for (int hit = 0; hit < 3; ++hit) {
        auto ctx = Context(*target, {0, 0, 5}, {{"aoeDamage", 4.0f}});  // the wrong key for flat
        flat.Execute(ctx);
        auto deathCtx = Context(*target, {0, 0, 5});  // no parameters at all
        area.Execute(deathCtx, vfx);
    }
    // Not even the bonus is lost. A damage of zero would still cost 2, as the 0.99 case of flat
    // damage shows, so no hit may reach the enemy at all.
    EXPECT_EQ(Loss(*target), 0);
    EXPECT_EQ(log.Count("[HitEffects] Effect \"flat\" ran without the parameter \"flatDamage\""), 1);
    EXPECT_EQ(log.Count("[HitEffects] Effect \"blast\" ran without the parameter \"aoeDamage\""), 1);
    // The blast still shows where it went off.
    EXPECT_EQ(vfx.particles.size(), 3u);
}

TEST_F(HitEffectsTest, AreaDamageHitsEnemiesStrictlyInsideTheRadiusAndTheFlagLeavesTheTargetOut) {
    struct Enemy {
        Vector3 at;
        int expectedLoss;
    };
    struct Case {
        std::string name;
        bool leaveTargetOut;
        int targetLoss;
        std::vector<Enemy> others;
    };
    // The parameter 6.9 is cut to 6, then the enemy adds 2, giving 8.
    const int hit = 6 + BONUS;
    const Case cases[] = {
        {"flag true, only the target in range", true, 0, {{{5, 0, 5}, 0}}},
        {"flag false hurts the target too", false, hit, {{{1, 0, 5}, hit}}},
        {"flag true still hurts the others", true, 0, {{{1, 0, 5}, hit}, {{0, 0, 6.4f}, hit}}},
        {"exactly at the radius is outside", false, hit, {{{1.5f, 0, 5}, 0}, {{0, 0, 3.5f}, 0}, {{1.49f, 0, 5}, hit}}},
    };
    // The hit point is off the enemy's centre: the area is around the hit point.
    const Vector3 hitPoint{0, 0, 5};
    for (const auto& c : cases) {
        Game::AoeDamageEffectDescriptor descriptor("blast", {c.leaveTargetOut, 1.5f, VFXType::lightningBallEffect});
        const Game::AoeDamageEffect effect(descriptor);
        // The team and the recorder belong to the fixture; enemies left from the previous case
        // would be hit again and its visuals counted.
        team.enemies.clear();
        vfx = {};
        // Set 0.2 away from the hit point so that the two centres give different answers: the
        // enemy at (1.49, 0, 5) is 1.49 from the hit point but about 1.503 from the target,
        // outside the radius of 1.5.
        auto target = Spawn({0, 0, 5.2f});
        std::vector<std::shared_ptr<EnemyData>> others;
        for (const auto& o : c.others) others.push_back(Spawn(o.at));
        auto ctx = Context(*target, hitPoint, {{"aoeDamage", 6.9f}});
        effect.Execute(ctx, vfx);
        EXPECT_EQ(Loss(*target), c.targetLoss) << c.name;
        for (size_t i = 0; i < others.size(); ++i) EXPECT_EQ(Loss(*others[i]), c.others[i].expectedLoss) << c.name << " #" << i;
        EXPECT_EQ(vfx.particles, (std::vector<Particle>{{VFXType::lightningBallEffect, hitPoint}})) << c.name;
        // Stops the test here if the count is wrong, because the next lines index the first ring.
        ASSERT_EQ(vfx.rings.size(), 1u) << c.name;
        EXPECT_EQ(vfx.rings[0].center, hitPoint);
        EXPECT_FLOAT_EQ(vfx.rings[0].radius, 1.5f);
    }
}

// A blast that kills an enemy whose death sets off a second blast: the second blast's query must
// not disturb the list the first one is still walking (each gets a list of its own).
TEST_F(HitEffectsTest, ABlastSetOffByABlastLeavesTheFirstBlastsTargetsAlone) {
    Game::AoeDamageEffectDescriptor descriptor("blast", {false, 1.5f, VFXType::tankExplosion});
    const Game::AoeDamageEffect effect(descriptor);
    // With 5 hit points, an enemy dies from the first blast's 6 + 2 but survives the second one's
    // 2 + 2. It must be replaced before the spawns below.
    kamikaze = Game::EnemyDescriptor{"fragile", 5, 3, 1, 0.0f, 0.0f, 0};
    auto target = Spawn({0, 0, 5});
    auto fragile = Spawn({1, 0, 5});   // dies in the first blast
    auto sturdy = Spawn({-1, 0, 5});   // after it in the registry: must still be hit once
    auto far = Spawn({4, 0, 5});       // only the second blast reaches it
    // Raised in both maximum and current health, so that it survives the 8 points and Loss still
    // starts from zero.
    sturdy->HealthData().ChangeMaxHealth(100);
    sturdy->HealthData().ChangeHealth(100);
    int chained = 0;
    fragile->HealthData().OnDeath.Add(Engine::Event<>::Handler::FromFunctor(this, [&] {
        // Only the first death notice sets off a blast, so the chain ends, but further notices are
        // still counted and would fail the check for exactly one.
        if (chained++) return;
        // Centred at x = 3 with radius 1.5, it reaches the far enemy at x = 4 but neither the
        // target at 0 nor the sturdy one at -1. Each survivor's loss can therefore be traced to a
        // single blast.
        auto ctx = Context(*fragile, {3, 0, 5}, {{"aoeDamage", 2.0f}});
        effect.Execute(ctx);
    }));
    auto ctx = Context(*target, {0, 0, 5}, {{"aoeDamage", 6.0f}});
    effect.Execute(ctx);
    EXPECT_EQ(chained, 1);
    // A list overwritten by the nested query would skip this enemy (loss 0), and a repeated visit
    // would cost 16.
    EXPECT_EQ(Loss(*sturdy), 6 + BONUS);
    EXPECT_EQ(Loss(*far), 2 + BONUS);
    // Both the outer and the nested list have been given back once the blasts are over.
    EXPECT_EQ(team.QueryBuffers().InUse(), 0);
}

TEST_F(HitEffectsTest, FriendlyFireIsTheAttackForceTimesTheMultiplierAndReachesThePlayerAtTheEdge) {
    struct Case {
        std::string name;
        bool hurtsPlayer;
        Vector3 playerAt;
        std::vector<int> playerTakes;
    };
    const Vector3 blast{0, 0, 5};
    // The attack force 3 times the multiplier 5 gives 15. The player takes exactly that, without
    // the bonus that enemies add. The player's edge is inclusive: at z = 3.5 the distance is 1.5
    // and counts, while at 3.49 it is 1.51 and does not.
    const Case cases[] = {
        {"player inside", true, {0, 0, 4}, {15}},
        {"player exactly at the radius", true, {0, 0, 3.5f}, {15}},
        {"player just outside", true, {0, 0, 3.49f}, {}},
        {"player spared by the flag", false, {0, 0, 5}, {}},
    };
    for (const auto& c : cases) {
        Game::AoeDamageWithFriendlyFireEffectDescriptor descriptor(
            "kamikaze_blast", {true, 1.5f, VFXType::kamikazeExplosion}, {5.0f, c.hurtsPlayer});
        const Game::AoeDamageWithFriendlyFireEffect effect(descriptor);
        team.enemies.clear();
        vfx = {};
        // Emptied for each case, so the comparison below also proves that the player was hit no
        // more than once.
        player.received.clear();
        player.position = c.playerAt;
        auto dying = Spawn(blast);
        auto near = Spawn({1, 0, 5});
        auto far = Spawn({0, 0, 7});
        // A death runs its effects with no parameters; whatever map was there is replaced.
        auto ctx = Context(*dying, blast, {{"aoeDamage", 99.0f}, {"flatDamage", 1.0f}});
        effect.Execute(ctx, vfx);
        // One entry left means that the flat damage is gone, and the 99 has given way to the
        // computed 15.
        EXPECT_EQ(ctx.parameters.Size(), 1u) << c.name;
        EXPECT_EQ(ctx.parameters.Find("aoeDamage"), 15.0f) << c.name;
        EXPECT_EQ(Loss(*near), 15 + BONUS) << c.name;
        EXPECT_EQ(Loss(*dying), 0) << c.name;  // the flag leaves the exploding enemy out
        // Two units from the blast, beyond its radius of 1.5.
        EXPECT_EQ(Loss(*far), 0) << c.name;
        EXPECT_EQ(player.received, c.playerTakes) << c.name;
        EXPECT_EQ(vfx.particles, (std::vector<Particle>{{VFXType::kamikazeExplosion, blast}})) << c.name;
    }
}

TEST_F(HitEffectsTest, FriendlyFireFromAnEmptyContextThroughTheOneArgumentForm) {
    Game::AoeDamageWithFriendlyFireEffectDescriptor descriptor("shock", {false, 2.0f, VFXType::tankExplosion}, {2.0f, false});
    const Game::AoeDamageWithFriendlyFireEffect effect(descriptor);
    auto dying = Spawn({0, 0, 5});
    auto ctx = Context(*dying, dying->Position());
    // Called through the base type, the friendly-fire behaviour must still be the one that runs:
    // plain area damage with an empty map would deal nothing.
    const Game::BaseEffect& asBase = effect;
    asBase.Execute(ctx);
    // Force 3 times multiplier 2 is 6, plus the bonus. The dying enemy is hurt itself because the
    // flag is false here.
    EXPECT_EQ(Loss(*dying), 6 + BONUS);
}

TEST_F(HitEffectsTest, LaserHurtsAlongEachStripFromTheTargetAndFlashesEveryEnemyOnIt) {
    struct Case {
        std::string name;
        bool leaveTargetOut;
        std::vector<Vector3> directions;
        int targetLoss, leftLoss, rightLoss, offLoss;
        int targetFlashes, leftFlashes, rightFlashes;
    };
    // The parameter 4.5 is cut to 4 before the bonus, giving 6 for each strip that covers an
    // enemy.
    const int hit = 4 + BONUS;
    // The target stands at the start of both strips, so two directions hit it twice, for 12, and
    // flash it twice. The flag removes only its damage: with true it loses nothing but still
    // flashes twice.
    const Case cases[] = {
        {"both ways, flag false", false, {{1, 0, 0}, {-1, 0, 0}}, 2 * hit, hit, hit, 0, 2, 1, 1},
        {"both ways, flag true", true, {{1, 0, 0}, {-1, 0, 0}}, 0, hit, hit, 0, 2, 1, 1},
        {"one way", false, {{1, 0, 0}}, hit, 0, hit, 0, 1, 0, 1},
        {"no directions", false, {}, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Game::LaserEffectDescriptor descriptor("laser", {c.leaveTargetOut, 0.5f, c.directions,
                                                         VFXType::laserBallHorizontalEffect, VFXType::laserHitEffect});
        const Game::LaserEffect effect(descriptor);
        team.enemies.clear();
        vfx = {};
        auto target = Spawn({0, 0, 5});
        auto left = Spawn({-3, 0, 5});
        // The width of 0.5 reaches 0.25 to each side, so 0.2 off the line is on the strip and the
        // 0.3 of the next enemy is not.
        auto right = Spawn({2, 0, 5.2f});
        auto off = Spawn({2, 0, 5.3f});  // beyond half the width
        // The strips start at the target's position, not at where the ball touched it.
        auto ctx = Context(*target, {0.4f, 0.5f, 4.6f}, {{"aoeDamage", 4.5f}});
        // A strip starting at the touch point would run along z = 4.6, leaving the enemies at z =
        // 5 at least 0.4 off its line and unharmed.
        effect.Execute(ctx, vfx);
        EXPECT_EQ(Loss(*target), c.targetLoss) << c.name;
        EXPECT_EQ(Loss(*left), c.leftLoss) << c.name;
        EXPECT_EQ(Loss(*right), c.rightLoss) << c.name;
        EXPECT_EQ(Loss(*off), c.offLoss) << c.name;

        ASSERT_FALSE(vfx.particles.empty()) << c.name;
        // The laser's own particle comes first and appears even when there are no directions.
        // Visuals are placed at y = 1, one unit above the enemies.
        EXPECT_EQ(vfx.particles[0], (Particle{VFXType::laserBallHorizontalEffect, {0, 1, 5}})) << c.name;
        // Matches type and exact position, so the coordinates given must equal the spawn point
        // raised by one.
        auto flashes = [&](Vector3 at) {
            return std::count(vfx.particles.begin(), vfx.particles.end(), Particle{VFXType::laserHitEffect, at});
        };
        EXPECT_EQ(flashes({0, 1, 5}), c.targetFlashes) << c.name;
        EXPECT_EQ(flashes({-3, 1, 5}), c.leftFlashes) << c.name;
        EXPECT_EQ(flashes({2, 1, 5.2f}), c.rightFlashes) << c.name;
        // The total catches flashes the counts above do not look for, such as one on the enemy off
        // the strip. Both ways gives 1 + 2 + 1 + 1 = 5.
        EXPECT_EQ(vfx.particles.size(), 1u + c.targetFlashes + c.leftFlashes + c.rightFlashes) << c.name;
        // One beam per direction, in the same order; a wrong count ends the test before the loop
        // indexes past the end.
        ASSERT_EQ(vfx.beams.size(), c.directions.size()) << c.name;
        for (size_t i = 0; i < c.directions.size(); ++i) {
            EXPECT_EQ(vfx.beams[i].start, Vector3(0, 1, 5)) << c.name;
            EXPECT_EQ(vfx.beams[i].direction, c.directions[i]) << c.name;
            EXPECT_FLOAT_EQ(vfx.beams[i].width, 0.5f) << c.name;
        }
    }
}

TEST_F(HitEffectsTest, AddStatusPutsTheDesignersStatusOnTheTargetOnly) {
    Game::StatusDescriptor frozen("frozen", Game::EStatusType::Frozen, Game::SoundType::None, 2.0f);
    Game::AddStatusHitEffectDescriptor descriptor("freeze", frozen);
    const Game::AddStatusHitEffect effect(descriptor);
    auto target = Spawn({0, 0, 5});
    // Close enough to be caught if the effect searched an area instead of using the context's
    // target.
    auto bystander = Spawn({0.1f, 0, 5});
    auto ctx = Context(*target, {0, 0, 5});
    effect.Execute(ctx, vfx);
    // Must hold before the first status is read on the next line, since an empty list has no
    // element 0.
    ASSERT_TRUE(target->StatusesData().HasFrozenStatus());
    EXPECT_FLOAT_EQ(target->StatusesData().Statuses()[0]->DurationRemaining(), 2.0f);
    // A second hit goes through the statuses' own rules: still one freeze.
    effect.Execute(ctx);
    EXPECT_EQ(target->StatusesData().Statuses().size(), 1u);
    EXPECT_TRUE(bystander->StatusesData().Statuses().empty());
    // The bonus would show up as a loss of 2 if the effect also dealt a hit, even one of zero.
    EXPECT_EQ(Loss(*target), 0);
    EXPECT_TRUE(vfx.particles.empty());
}

TEST(EffectDatabaseTest, EveryDescriptionGetsTheBehaviourOfItsKind) {
    Game::StatusDescriptor frozen("frozen", Game::EStatusType::Frozen, Game::SoundType::None, 2.0f);
    // Owns the descriptions and is declared before the effects built from it, so it is destroyed
    // after them; the effects refer back to these very objects.
    Game::HitEffectDatabase descriptors;
    descriptors.Add(std::make_unique<Game::FlatDamageEffectDescriptor>("flat"));
    descriptors.Add(std::make_unique<Game::AoeDamageEffectDescriptor>("area", Game::AoeDamageEffectDescriptor::Fields{}));
    descriptors.Add(std::make_unique<Game::AoeDamageWithFriendlyFireEffectDescriptor>(
        "fire", Game::AoeDamageEffectDescriptor::Fields{}, Game::AoeDamageWithFriendlyFireEffectDescriptor::FriendlyFireFields{}));
    descriptors.Add(std::make_unique<Game::LaserEffectDescriptor>("laser", Game::LaserEffectDescriptor::Fields{}));
    descriptors.Add(std::make_unique<Game::AddStatusHitEffectDescriptor>("freeze", frozen));
    const Game::EffectDatabase effects(descriptors);
    ASSERT_EQ(effects.Effects().size(), 5u);
    EXPECT_NE(dynamic_cast<const Game::FlatDamageEffect*>(effects.FindById("flat")), nullptr);
    const auto* area = effects.FindById("area");
    EXPECT_NE(dynamic_cast<const Game::AoeDamageEffect*>(area), nullptr);
    // This cast has to fail: the friendly-fire behaviour would replace the given area damage with
    // one computed from the attack force.
    EXPECT_EQ(dynamic_cast<const Game::AoeDamageWithFriendlyFireEffect*>(area), nullptr);
    EXPECT_NE(dynamic_cast<const Game::AoeDamageWithFriendlyFireEffect*>(effects.FindById("fire")), nullptr);
    EXPECT_NE(dynamic_cast<const Game::LaserEffect*>(effects.FindById("laser")), nullptr);
    EXPECT_NE(dynamic_cast<const Game::AddStatusHitEffect*>(effects.FindById("freeze")), nullptr);
    // Compares addresses, not contents: each effect must point at the stored description itself
    // and not at an equal copy.
    for (const auto& descriptor : descriptors.Effects())
        EXPECT_EQ(&effects.For(*descriptor)->Descriptor(), descriptor.get());
    // An unknown id gives null, so callers have to test the result before using it.
    EXPECT_EQ(effects.FindById("nothing"), nullptr);
}

}  // namespace
