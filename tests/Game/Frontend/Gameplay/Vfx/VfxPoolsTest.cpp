/*
 * Checks the pooled effects of a level: particle bursts, beams and rings. Each test fills the
 * effect database, has the builder make the pools in the active scene, and then plays effects
 * through the manager. Everything is created up front, and a play takes the next instance in turn,
 * so a busy pool reuses an instance instead of growing. Time moves only when a test steps the
 * runtime, so effects played without a step in between are all still alive when they are counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Game/Backend/Data/LoadVfx.h"
#include "Game/Frontend/Gameplay/Vfx/VfxBeam.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPool.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPoolManager.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPoolsBuilder.h"
#include "Game/Frontend/Gameplay/Vfx/VfxRing.h"

namespace {

using Engine::Vector3;
using Game::VfxPool;
using Game::VfxPoolManager;
using Game::VFXType;

constexpr float FRAME = 1.0f / 60.0f;

// Equal shortest and longest lifetimes leave no chance in when particles end, so the tests can
// compare exact counts.
Game::VfxPoolDescriptor Pool(VFXType type, int amount, int count = 8) {
    Game::VfxPoolDescriptor pool;
    pool.type = type;
    pool.poolAmount = amount;
    pool.burst.count = count;
    pool.burst.lifetimeMin = pool.burst.lifetimeMax = 5.0f;  // outlives the test's plays
    return pool;
}

// Sums over all instances of the pool, so a test need not know which of them took the play.
int LiveParticles(const VfxPool& pool) {
    int total = 0;
    for (const auto* particles : pool.Pool()) total += particles->ParticleCount();
    return total;
}

class VfxPoolsTest : public ::testing::Test {
protected:
    // The console switch is global to the log, so the destructor turns it back on for other tests.
    VfxPoolsTest() { Engine::Log::SetConsoleEnabled(false); }
    ~VfxPoolsTest() override { Engine::Log::SetConsoleEnabled(true); }

    // Reads data at the time of the call, so a test has to fill it in first.
    VfxPoolManager& Build() { return Game::VfxPoolsBuilder::Build(runtime.ActiveScene(), data); }

    // Declared before runtime and so destroyed after it: the scene goes before the data it was
    // built from.
    Game::VfxDatabase data;
    Engine::Runtime runtime;
};

TEST_F(VfxPoolsTest, PlaysCycleThroughTheInstancesAndTheEleventhMovesTheFirst) {
    data.pools = {Pool(VFXType::tankExplosion, 10)};
    VfxPoolManager& manager = Build();
    ASSERT_EQ(manager.Pools().size(), 1u);
    const VfxPool& pool = *manager.Pools()[0];
    ASSERT_EQ(pool.Pool().size(), 10u);
    std::vector<size_t> capacities;
    for (const auto* particles : pool.Pool()) capacities.push_back(particles->Particles().capacity());

    // Play i goes to instance i % 10. The eleventh, i = 10, comes back to instance 0 and moves it
    // to x = 10, and the next index is then 1.
    for (int i = 0; i < 11; ++i) manager.PlayParticle(VFXType::tankExplosion, {static_cast<float>(i), 0, 3});
    EXPECT_EQ(pool.Pool()[0]->GetTransform().Position(), Vector3(10, 0, 3));
    EXPECT_EQ(pool.Pool()[1]->GetTransform().Position(), Vector3(1, 0, 3));
    EXPECT_EQ(pool.Pool()[9]->GetTransform().Position(), Vector3(9, 0, 3));
    EXPECT_EQ(pool.Index(), 1);
    // The first instance plays again without waiting for its first burst to end.
    EXPECT_EQ(pool.Pool()[0]->ParticleCount(), 16);
    // Instance 1 has played once and holds one burst of 8, while instance 0 holds two.
    EXPECT_EQ(pool.Pool()[1]->ParticleCount(), 8);
    // Room was made when the pool was built: plays do not grow the particle lists.
    for (size_t i = 0; i < capacities.size(); ++i) EXPECT_EQ(pool.Pool()[i]->Particles().capacity(), capacities[i]);
    // Two whole bursts of 8 fit, which is what an instance holds when it is played again before
    // its first burst ends.
    EXPECT_GE(capacities[0], 16u);
}

TEST_F(VfxPoolsTest, EachKindPlaysFromItsOwnPoolAndKindsWithoutOneAreIgnored) {
    // The counts 5, 7 and 9 all differ, so the sums below show which pool took a play.
    data.pools = {Pool(VFXType::tankExplosion, 2, 5), Pool(VFXType::laserHitEffect, 3, 7),
                  Pool(VFXType::tankExplosion, 2, 9)};  // a second pool of a kind is never used
    // Captures from before the build, so a line logged about the duplicate pool would be caught
    // too.
    Engine::LogCapture log;
    VfxPoolManager& manager = Build();
    ASSERT_EQ(manager.Pools().size(), 3u);
    manager.PlayParticle(VFXType::laserHitEffect, {1, 1, 1});
    manager.PlayParticle(VFXType::tankExplosion, {2, 0, 2});
    // Neither none nor kamikazeExplosion has a pool here. Such plays are dropped without a log
    // line, unlike plays from a pool that exists but is empty.
    manager.PlayParticle(VFXType::none, {3, 0, 3});
    manager.PlayParticle(VFXType::kamikazeExplosion, {4, 0, 4});
    EXPECT_EQ(LiveParticles(*manager.Pools()[0]), 5);
    EXPECT_EQ(LiveParticles(*manager.Pools()[1]), 7);
    EXPECT_EQ(LiveParticles(*manager.Pools()[2]), 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(VfxPoolsTest, AnEmptyPoolSkipsItsPlaysWithOneErrorLine) {
    data.pools = {Pool(VFXType::bulletShield, 0)};
    Engine::LogCapture log;
    VfxPoolManager& manager = Build();
    for (int i = 0; i < 5; ++i) {
        manager.PlayParticle(VFXType::bulletShield, {0, 0, 0});
        // Steps between the plays, so the single line is not just a limit of one per frame.
        runtime.Step(FRAME);
    }
    EXPECT_EQ(log.Count("[Vfx] The bulletShield pool has no particles; its plays are skipped"), 1);
}

TEST_F(VfxPoolsTest, ParticlesRunHeadlessAndEndAfterTheirLifetime) {
    data.pools = {Pool(VFXType::enemyBulletExplosion, 2, 6)};
    data.pools[0].burst.lifetimeMin = data.pools[0].burst.lifetimeMax = 0.2f;
    VfxPoolManager& manager = Build();
    manager.PlayParticle(VFXType::enemyBulletExplosion, {0, 0, 0});
    EXPECT_EQ(LiveParticles(*manager.Pools()[0]), 6);
    // 15 frames are 0.25 s, past the lifetime of 0.2 s.
    for (int i = 0; i < 15; ++i) runtime.Step(FRAME);
    EXPECT_EQ(LiveParticles(*manager.Pools()[0]), 0);
}

TEST_F(VfxPoolsTest, ABurstLeavesAlongItsAxisAndTwoSidedBurstsBothWays) {
    auto streak = Pool(VFXType::laserBallHorizontalEffect, 1, 40);
    // Without spread every particle flies exactly along the axis, so only the sign of x is left to
    // tell the two sides apart.
    streak.burst.spread = 0.0f;
    streak.burst.axis = {1, 0, 0};
    streak.burst.twoSided = true;
    data.pools = {streak};
    VfxPoolManager& manager = Build();
    manager.PlayParticle(VFXType::laserBallHorizontalEffect, {0, 1, 0});
    int right = 0, left = 0;
    for (const auto& p : manager.Pools()[0]->Pool()[0]->Particles()) {
        const Vector3 dir = glm::normalize(p.velocity);
        EXPECT_NEAR(std::fabs(dir.x), 1.0f, 1e-4f);
        (dir.x > 0 ? right : left)++;
    }
    // A two-sided burst shares its particles out evenly, 40 into 20 and 20, and does not pick
    // sides at random.
    EXPECT_EQ(right, 20);
    EXPECT_EQ(left, 20);
}

TEST_F(VfxPoolsTest, ABeamLiesAlongItsStripAndFadesAway) {
    data.beam.poolAmount = 2;
    data.beam.length = 10.0f;
    data.beam.lifetime = 0.2f;
    VfxPoolManager& manager = Build();
    ASSERT_EQ(manager.Beams().size(), 2u);
    Game::VfxBeam& beam = *manager.Beams()[0];
    EXPECT_FALSE(beam.IsShowing());
    // Takes the start point, the direction and the width. The length comes from the data.
    manager.PlayBeam({1, 1, 5}, {-1, 0, 0}, 0.6f);
    ASSERT_TRUE(beam.IsShowing());
    EXPECT_FALSE(manager.Beams()[1]->IsShowing());
    auto* band = beam.Object().GetComponentInChildren<Engine::MeshRenderer>();
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->Enabled());
    const Vector3 center = band->GetTransform().Position();
    // The band is placed by its middle: from x = 1, half of the length 10 along -x gives 1 - 5 =
    // -4.
    EXPECT_NEAR(glm::distance(center, Vector3(-4, 1, 5)), 0.0f, 1e-4f);
    // Its long side runs along the strip.
    const Vector3 along = band->GetTransform().Rotation() * Vector3(0, 0, 1);
    EXPECT_NEAR(along.x, -1.0f, 1e-4f);
    // The width is the band's local x scale and the length its local z, so the fade can narrow the
    // beam without shortening it.
    EXPECT_NEAR(band->GetTransform().LocalScale().x, 0.6f, 1e-5f);
    EXPECT_NEAR(band->GetTransform().LocalScale().z, 10.0f, 1e-5f);
    // 6 frames are 0.1 s, half of the lifetime. The 10 after them bring it to about 0.27 s, past
    // the 0.2 s.
    for (int i = 0; i < 6; ++i) runtime.Step(FRAME);
    EXPECT_LT(beam.Strength(), 1.0f);
    EXPECT_LT(band->GetTransform().LocalScale().x, 0.6f);
    for (int i = 0; i < 10; ++i) runtime.Step(FRAME);
    EXPECT_FALSE(beam.IsShowing());
    // The renderer has to be switched off as well, or an ended beam would still be drawn.
    EXPECT_FALSE(band->Enabled());
}

TEST_F(VfxPoolsTest, ARingLiesFlatAtTheBlastRadiusAndTheOldestIsReusedWhenAllShow) {
    data.ring.poolAmount = 2;
    VfxPoolManager& manager = Build();
    ASSERT_EQ(manager.Rings().size(), 2u);
    manager.PlayRing({2, 0.7f, 6}, 1.5f);
    manager.PlayRing({0, 0, 0}, 0.5f);
    // Both rings are still showing, so this third play takes over the first one with a new place
    // and radius.
    manager.PlayRing({-2, 0, 3}, 2.5f);
    const Game::VfxRing& first = *manager.Rings()[0];
    EXPECT_TRUE(first.IsShowing());
    EXPECT_FLOAT_EQ(first.Radius(), 2.5f);
    const auto pieces = first.Object().GetComponentsInChildren<Engine::MeshRenderer>();
    ASSERT_EQ(pieces.size(), static_cast<size_t>(Game::VfxRing::SEGMENTS));
    for (const auto* piece : pieces) {
        const Vector3 at = piece->GetTransform().Position();
        // Height is left out of the distance, because the pieces sit at HEIGHT while the centre is
        // given on the ground.
        EXPECT_NEAR(glm::distance(Vector3(at.x, 0, at.z), Vector3(-2, 0, 3)), 2.5f, 1e-4f);
        EXPECT_FLOAT_EQ(at.y, Game::VfxRing::HEIGHT);
    }
}

TEST_F(VfxPoolsTest, ShippedDataBuildsAPoolForEveryKindTheEffectsCanAskFor) {
    Game::DataErrors errors;
    // Later steps need the loaded data, so a failed load ends the test here.
    ASSERT_TRUE(Game::LoadVfx(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, data));
    VfxPoolManager& manager = Build();
    // Walks the enum by value from 0 up to laserHitEffect. A kind numbered above that is not
    // checked until this bound moves with it.
    for (int kind = 0; kind <= static_cast<int>(VFXType::laserHitEffect); ++kind) {
        const auto type = static_cast<VFXType>(kind);
        int before = 0, after = 0;
        for (const auto* pool : manager.Pools())
            if (pool->VfxType() == type) before += LiveParticles(*pool);
        manager.PlayParticle(type, {0, 1, 0});
        for (const auto* pool : manager.Pools())
            if (pool->VfxType() == type) after += LiveParticles(*pool);
        // Compares with the count before the play, so particles already alive in a pool cannot
        // pass for new ones.
        EXPECT_GT(after, before) << ToString(type);
    }
    EXPECT_EQ(manager.FrozenTint(), data.frozenTint);
}

}  // namespace
