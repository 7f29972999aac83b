/*
 * Checks how an experience pickup drifts, is caught by the magnet, flies to the player and is
 * collected. Tests build the pool, place a player and a pickup at chosen distances, and step a few
 * frames. Where only the flight matters the player has no collider, so the pickup stays in play
 * and can be measured; the collection tests add tagged or untagged colliders instead.
 */
#include <glm/geometric.hpp>

#include "Game/Frontend/Gameplay/Exp/ExpFixture.h"

namespace {

using Engine::Vector3;
using ExpTesting::ExpFixture;
using ExpTesting::FRAME;

using ExpPickupTest = ExpFixture;

// The starting magnet range of 0.5: the test is "within or on the edge".
TEST_F(ExpPickupTest, MagnetCatchesAtTheRangeAndNotBeyond) {
    struct Case {
        const char* name;
        float distance;
        bool magnetised;
    };
    const Case cases[] = {{"exactly at the range", 0.5f, true}, {"just beyond it", 0.51f, false}, {"far away", 6.0f, false}};
    BuildPool();
    // No collider here, so the first case ends with a caught pickup rather than a collected one.
    AddPlayer({0, 0, 0}, false);
    for (const Case& c : cases) {
        Game::ExpPickup& exp = Drop({c.distance, 0, 0});
        Frames(1);
        EXPECT_EQ(exp.IsMagnetized(), c.magnetised) << c.name;
        const Vector3 at = exp.GetTransform().Position();
        if (c.magnetised)
            EXPECT_LT(glm::length(at), c.distance) << c.name << ": flies in the frame it is caught";
        else
            EXPECT_EQ(at, Vector3(c.distance, 0, -0.25f * FRAME)) << c.name << ": drifts along its direction";
        // Handing the pickup back keeps a case from leaving it in play during the next one.
        pool->ReturnExp(exp);
    }
}

TEST_F(ExpPickupTest, AStepLongerThanTheGapLandsExactlyOnThePlayer) {
    BuildPool();
    AddPlayer({1.0f, 0.0f, 2.0f}, false);
    Game::ExpPickup& exp = Drop({1.05f, 0.0f, 2.0f});
    Frames(1);  // 10 u/s at 1/60 s is about 0.167 of travel for a gap of 0.05
    EXPECT_TRUE(exp.IsMagnetized());
    // The comparison is exact: the last step has to end on the target itself, without overshooting
    // or stopping just short.
    EXPECT_EQ(exp.GetTransform().Position(), Vector3(1.0f, 0.0f, 2.0f));
}

TEST_F(ExpPickupTest, OnceCaughtItFollowsThePlayerWhateverTheDistance) {
    BuildPool();
    Engine::SceneObject& player = AddPlayer({0, 0, 0}, false);
    // A distance of 0.45 is inside the range of 0.5, so the first frame catches it.
    Game::ExpPickup& exp = Drop({0.0f, 0.0f, 0.45f});
    Frames(1);
    ASSERT_TRUE(exp.IsMagnetized());
    player.GetTransform().SetPosition({8.0f, 0.0f, 0.0f});
    const Vector3 before = exp.GetTransform().Position();
    Frames(1);
    EXPECT_TRUE(exp.IsMagnetized());
    // The player has jumped about 8 units away, far outside the range. The pickup must still close
    // the gap by one full frame of flight, about 0.167.
    EXPECT_NEAR(glm::distance(before, {8, 0, 0}) - glm::distance(exp.GetTransform().Position(), {8, 0, 0}), 10.0f * FRAME,
                1e-4f);
}

TEST_F(ExpPickupTest, PausedItNeitherDriftsNorIsCaught) {
    BuildPool();
    AddPlayer({0, 0, 0}, false);
    // One pickup lies inside the range and one outside, so the pause is checked against both the
    // catch and the drift.
    Game::ExpPickup& near = Drop({0.3f, 0, 0});
    Game::ExpPickup& far = Drop({4.0f, 0, 0});
    gameSettings.SetGamePaused(true);
    Frames(5);
    EXPECT_FALSE(near.IsMagnetized());
    EXPECT_EQ(near.GetTransform().Position(), Vector3(0.3f, 0, 0));
    EXPECT_EQ(far.GetTransform().Position(), Vector3(4.0f, 0, 0));
    gameSettings.SetGamePaused(false);
    Frames(1);
    // The pickup is caught as soon as the game resumes, which shows that the pause only held it
    // back.
    EXPECT_TRUE(near.IsMagnetized());
}

// The pool keeps the player it found for its pickups; a pickup taken after that player is gone
// flies to the one now in the scene.
TEST_F(ExpPickupTest, APickupTakenAfterThePlayerWasReplacedFliesToTheNewOne) {
    BuildPool();
    Engine::SceneObject& first = AddPlayer({0, 0, 0}, false);
    Game::ExpPickup& early = Drop({0.3f, 0, 0});
    Frames(1);
    ASSERT_TRUE(early.IsMagnetized());
    runtime.Destroy(first);
    // This frame lets the destruction take effect before the new player appears.
    Frames(1);
    AddPlayer({5.0f, 0, 0}, false);
    // Taken after the new player was added, and 0.3 away from it. The old player's place is 5.3
    // away, too far to catch it.
    Game::ExpPickup& late = Drop({5.3f, 0, 0});
    Frames(1);
    EXPECT_TRUE(late.IsMagnetized());
    EXPECT_LT(late.GetTransform().Position().x, 5.3f);
}

TEST_F(ExpPickupTest, WithoutAPlayerInTheSceneItStaysPut) {
    BuildPool();
    Game::ExpPickup& exp = Drop({1, 0, 5});
    Frames(10);
    // Not even the drift runs without a player; ten frames of it would have moved the pickup by
    // about 0.04 along z.
    EXPECT_EQ(exp.GetTransform().Position(), Vector3(1, 0, 5));
}

TEST_F(ExpPickupTest, TouchingThePlayerColliderCollectsItOnce) {
    BuildPool();
    AddPlayer({0, 0, 3}, true);
    // A second tagged collider touching in the same physics step must not pay twice.
    Engine::SceneObject& hand = AddPlayer({0.2f, 0, 3}, true);
    hand.SetName("Hand");
    // Both colliders are 0.1 away, well inside touching distance, so either of them could collect
    // the pickup.
    Game::ExpPickup& exp = Drop({0.1f, 0, 3});
    Frames(3);  // the first physics step comes with the second frame
    // Exactly one value and one sound: a second payment would show up in both checks.
    EXPECT_EQ(runData.ExperienceData().Experience(), Game::ExpPickup::EXP_VALUE);
    EXPECT_EQ(sounds.played, std::vector<Game::SoundType>{Game::SoundType::ExpPick});
    EXPECT_FALSE(exp.IsActive());
    EXPECT_FALSE(exp.Object().ActiveSelf());
    // The pickup went back to the pool instead of being destroyed, so all three are still there
    // and none is busy.
    EXPECT_EQ(pool->PoolList().size(), 3u);
    EXPECT_TRUE(pool->BusyList().empty());
}

TEST_F(ExpPickupTest, OnlyTheTagCountsNotTheLayer) {
    BuildPool();
    // The collider sits on the player's layer, so the two do meet, but the tag is not the one
    // pickups accept.
    AddPlayer({0, 0, 3}, true, "Untagged");
    Game::ExpPickup& exp = Drop({0.1f, 0, 3});
    Frames(5);
    EXPECT_EQ(runData.ExperienceData().Experience(), 0);
    EXPECT_TRUE(exp.IsActive());
}

}  // namespace
