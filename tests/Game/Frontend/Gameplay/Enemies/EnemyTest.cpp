/*
 * Checks that a pooled enemy object shows what happens to its backend model. The tests strike or
 * freeze the model through EnemyData and then look at the object's material, position and active
 * state, at the recorded texts and sounds, and at the team's count. Because instances are reused,
 * some cases kill an enemy, spawn again and make sure the old model no longer reaches the object.
 */
#include <gtest/gtest.h>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Game/Backend/Gameplay/Statuses/EStatusType.h"
#include "Game/Frontend/Gameplay/Enemies/EnemiesFixture.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyPool.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyVisual.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyWobbling.h"
#include "Game/Frontend/Gameplay/UI/StatusView.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPool.h"

namespace EnemiesTest {
namespace {

// The one placement is there to make Build create the kamikaze pool. The cases spawn by hand and
// end well before the lane's first spawn at 6 s.
class EnemyTest : public EnemiesFixture {
protected:
    EnemyTest() { Build({{"kamikaze", 0, 0}}); }
    Game::EnemyVisual& Visual(Game::Enemy& e) { return *e.GetParts().visual; }
    // Returns the address of the material in use, so a swap for a flash or a tint shows up as a
    // different pointer.
    const Engine::Material* BodyMaterial(Game::Enemy& e) {
        return e.Object().GetComponentInChildren<Engine::MeshRenderer>()->GetMaterial().get();
    }
    const Engine::Material* Highlight(Game::Enemy& e) {
        return e.Object().GetComponentInChildren<Engine::MeshRenderer>()->GetMaterial().get();
    }
};

TEST_F(EnemyTest, AHitShowsItsNumberAndFlashesForATenthASecondAndASecondHitRestartsTheFlash) {
    Game::Enemy& enemy = Spawn("kamikaze", {0, 0, 5});
    // Taken before the first hit, to prove later that the very same material comes back.
    const Engine::Material* own = BodyMaterial(enemy);
    enemy.EnemyData()->DealDamage(3);
    ASSERT_EQ(texts.shown.size(), 1u);
    EXPECT_EQ(texts.shown[0].text, "3");
    EXPECT_EQ(texts.shown[0].position, enemy.GetTransform().Position());
    EXPECT_TRUE(Visual(enemy).Flashing());
    EXPECT_NE(BodyMaterial(enemy), own);
    // This wait and the next are four frames each. That puts the check eight frames after the
    // first hit, past the six of a tenth of a second, but four after the second, so a flash that
    // was not restarted would be over.
    Seconds(0.06f);
    enemy.EnemyData()->DealDamage(2);
    Seconds(0.07f);  // 0.13 s after the first hit, 0.07 after the second
    EXPECT_TRUE(Visual(enemy).Flashing());
    Seconds(0.06f);
    EXPECT_FALSE(Visual(enemy).Flashing());
    EXPECT_EQ(BodyMaterial(enemy), own);
    EXPECT_EQ(texts.shown.back().text, "2");
}

TEST_F(EnemyTest, TheKillingHitShowsItsNumberWithoutAFlash) {
    Game::Enemy& enemy = Spawn("kamikaze", {0, 0, 5});
    enemy.EnemyData()->DealDamage(50);
    ASSERT_EQ(texts.shown.size(), 1u);
    // The number is the damage as passed in.
    EXPECT_EQ(texts.shown[0].text, "50");
    EXPECT_FALSE(Visual(enemy).Flashing());
}

TEST_F(EnemyTest, DeathReturnsTheEnemyThenCountsTheKillThenPlaysItsSoundOnce) {
    Game::Enemy& enemy = Spawn("kamikaze", {1.6f, 0, 5});
    enemy.GetParts().visualExplosionTransform->SetLocalPosition({0, 1, -2});  // mid-dash
    bool inactiveAtKill = false;
    // The order can only be seen from inside the kill event: at that moment the object must be
    // inactive already and no sound played. Looking after DealDamage returns would find both done,
    // whichever came first.
    team.OnKillEnemy().Add(Engine::Event<Game::EnemyData&>::Handler::FromFunctor(
        this, [&](Game::EnemyData&) { inactiveAtKill = !enemy.Object().ActiveSelf() && sounds.played.empty(); }));
    const int before = team.RemainingEnemies();
    enemy.EnemyData()->DealDamage(100);
    EXPECT_TRUE(inactiveAtKill);
    EXPECT_FALSE(enemy.Object().ActiveSelf());
    EXPECT_EQ(enemy.GetParts().visualExplosionTransform->LocalPosition(), Vector3(0.0f));
    EXPECT_EQ(team.RemainingEnemies(), before - 1);
    EXPECT_EQ(sounds.Count(Game::SoundType::Kamikaze), 1);
    // Build makes a single effect pool, the kamikaze explosion, so index 0 is the death effect.
    EXPECT_GT(vfx->Pools()[0]->Pool()[0]->ParticleCount(), 0);
    // Hit again after death: the model dies again, this object does not.
    enemy.EnemyData()->DealDamage(100);
    EXPECT_EQ(team.RemainingEnemies(), before - 1);
    EXPECT_EQ(sounds.Count(Game::SoundType::Kamikaze), 1);
}

TEST_F(EnemyTest, AReusedInstanceShowsOnlyTheNewModelsHits) {
    Game::Enemy& first = Spawn("kamikaze", {0, 0, 5});
    // Sharing ownership keeps the dead model alive after the team and the enemy let go of it.
    std::shared_ptr<Game::EnemyData> oldModel = team.Enemies().back();
    oldModel->DealDamage(100);
    Game::Enemy& second = Spawn("kamikaze", {0, 0, 6});
    // The pool holds three kamikazes. With a different instance the checks below would pass
    // without testing reuse.
    ASSERT_EQ(&second, &first);  // last returned, first reused
    // The killing hit has left its own 100 in the list.
    texts.shown.clear();
    oldModel->DealDamage(1);  // a ball still holding the dead model
    EXPECT_TRUE(texts.shown.empty());
    EXPECT_FALSE(Visual(second).Flashing());
    second.EnemyData()->DealDamage(4);
    ASSERT_EQ(texts.shown.size(), 1u);
    EXPECT_EQ(texts.shown[0].text, "4");
}

// Mend: a reused enemy hands its status views the new model; the marker then follows only it.
TEST_F(EnemyTest, AReusedInstancesStatusMarkerFollowsOnlyTheNewModel) {
    Game::Enemy& first = Spawn("kamikaze", {0, 0, 5});
    std::shared_ptr<Game::EnemyData> oldModel = team.Enemies().back();
    // Taken during the first life and still valid in the second, because the instance and its
    // views are the same.
    Game::StatusView& view = *first.GetParts().statusViews[0];
    oldModel->DealDamage(100);
    Game::Enemy& second = Spawn("kamikaze", {0, 0, 6});
    ASSERT_EQ(&second, &first);
    // Compares addresses, so an equal but separate set of statuses would not pass.
    EXPECT_EQ(view.Watched(), &second.EnemyData()->StatusesData());
    oldModel->StatusesData().Add(Game::EStatusType::Frozen, 3.0f, 0.0f);
    EXPECT_FALSE(view.MarkerShown());
    second.EnemyData()->StatusesData().Add(Game::EStatusType::Frozen, 3.0f, 0.0f);
    EXPECT_TRUE(view.MarkerShown());
}

TEST_F(EnemyTest, AnEnemyFollowsItsModelWobblesAndIsTintedWhileFrozen) {
    Game::Enemy& enemy = Spawn("kamikaze", {0, 0, 5});
    const Engine::Material* own = BodyMaterial(enemy);
    Seconds(1.0f);
    // Walking lowers z; more than 0.2 units in a second rules out an enemy that stands still.
    EXPECT_LT(enemy.GetTransform().Position().z, 5.0f - 0.2f);
    // Holds after a full frame, since Frames moves the model first and lets the object follow in
    // the same step.
    EXPECT_FLOAT_EQ(enemy.GetTransform().Position().z, enemy.EnemyData()->Position().z);
    EXPECT_TRUE(enemy.Object().GetComponent<Game::EnemyWobbling>()->Wobbling());
    enemy.EnemyData()->StatusesData().Add(Game::EStatusType::Frozen, 1.0f, 0.0f);
    Frames(1);
    EXPECT_TRUE(Visual(enemy).Tinted());
    EXPECT_NE(BodyMaterial(enemy), own);
    // Outlasts the 1 s freeze, so the tint must be gone and the enemy's own material back.
    Seconds(1.2f);
    EXPECT_FALSE(Visual(enemy).Tinted());
    EXPECT_EQ(BodyMaterial(enemy), own);
}

}  // namespace
}  // namespace EnemiesTest
