/*
 * Drives floating health bars through a runtime stepped by hand and checks visibility, text,
 * position and the pool's counts. The pool tests take a bar with GetHealthBar, tie it to a health
 * model and a target with Initialize, then change only the model and watch the bar. Text and
 * return to the pool are expected within the model's own call, while showing, hiding and following
 * need frames to pass. The last test runs a player bar that has no pool behind it.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Game/Frontend/Gameplay/UI/HealthBar.h"
#include "Game/Frontend/Gameplay/UI/HealthBarPlayer.h"
#include "Game/Frontend/Gameplay/UI/HealthBarPool.h"
#include "Game/Frontend/Gameplay/UI/UIFollower.h"
#include "HudFixture.h"

namespace {

using HudTest::HudFixture;

class HealthBarPoolTest : public HudFixture {
protected:
    // One new object carries the pool and also lends its transform to Setup, so each call gives a
    // separate pool. Setup comes first because it supplies the template and the size Initialize
    // has to work with.
    Game::HealthBarPool& MakePool(int size) {
        Engine::SceneObject& o = runtime->CreateObject("Pool", &canvasObject->GetTransform());
        auto& pool = o.AddComponent<Game::HealthBarPool>();
        pool.Setup(BarTemplate(), o.GetTransform(), size);
        pool.Initialize();
        return pool;
    }
};

TEST_F(HealthBarPoolTest, BarShowsOnHitAndHidesOneSecondAfterTheLastOne) {
    Game::HealthBarPool& pool = MakePool(1);
    Game::HealthBar* bar = pool.GetHealthBar();
    ASSERT_NE(bar, nullptr);
    Game::HealthData enemy(50);
    bar->Initialize(enemy, Target({0, 0, 0}));
    Frames(1);
    EXPECT_EQ(bar->Shown(), 0.0f) << "hidden until the first change";
    EXPECT_EQ(TextOf(*bar), "50");

    enemy.ChangeHealth(-5);
    // Twelve frames. The bar is expected fully shown by then, so the show animation has to fit in
    // 0.2 s.
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(bar->Shown(), 1.0f);
    EXPECT_EQ(TextOf(*bar), "45");
    EXPECT_FLOAT_EQ(bar->Slider()->Value(), 45.0f);

    Seconds(0.3f);  // a second hit half a second after the first
    enemy.ChangeHealth(-5);
    Seconds(0.05f);
    EXPECT_FLOAT_EQ(bar->Shown(), 1.0f) << "the second hit keeps the bar up, it does not grow it again";
    // Counted from the first hit alone, a one second delay would have run out 0.4 s before the
    // check below.
    Seconds(0.85f);  // 1.4 s after the first hit, 0.9 s after the second
    EXPECT_FLOAT_EQ(bar->Shown(), 1.0f) << "the hide delay restarts with every change";
    Seconds(0.3f);  // 1.2 s after the second hit
    EXPECT_EQ(bar->Shown(), 0.0f);
}

TEST_F(HealthBarPoolTest, BarsAreReusedLastInFirstOutAndParkedWhileFree) {
    Game::HealthBarPool& pool = MakePool(3);
    EXPECT_EQ(pool.FreeCount(), 3);
    Game::HealthBar* first = pool.GetHealthBar();
    Game::HealthBar* second = pool.GetHealthBar();
    EXPECT_TRUE(first->Object().ActiveSelf());
    EXPECT_EQ(pool.BusyCount(), 2);

    Game::HealthData enemy(10);
    first->Initialize(enemy, Target({1, 1, 0}));
    Frames(1);
    // The target's x of 1 projects to 540 + 100 * 1 = 640. The frame stepped above is what lets
    // the follower move the bar.
    EXPECT_FLOAT_EQ(first->GetTransform().Position().x, 640.0f) << "follows its enemy";
    // Takes 10 to 0. No frame is stepped before the checks below, so the bar has to be back in the
    // pool when this call returns.
    enemy.ChangeHealth(-10);  // death returns the bar
    EXPECT_EQ(pool.BusyCount(), 1);
    EXPECT_FALSE(first->Object().ActiveSelf());
    EXPECT_EQ(first->UIFollower()->Target(), nullptr);
    EXPECT_FLOAT_EQ(first->GetTransform().Position().x, Game::HealthBarPool::PARKED);
    // The check itself takes the bar out again: two are busy and one is free, which is why
    // returning the second bar leaves 2 free and 1 busy.
    EXPECT_EQ(pool.GetHealthBar(), first) << "the last bar returned is the next one out";

    pool.ReturnHealthBar(*second);
    pool.ReturnHealthBar(*second);  // a second return of the same bar changes nothing
    EXPECT_EQ(pool.FreeCount(), 2);
    EXPECT_EQ(pool.BusyCount(), 1);
}

TEST_F(HealthBarPoolTest, ExhaustedPoolGivesNoBarAndLogsOnce) {
    // Created before the pool, so messages from its setup are captured too.
    Engine::LogCapture log;
    Game::HealthBarPool& pool = MakePool(2);
    ASSERT_NE(pool.GetHealthBar(), nullptr);
    ASSERT_NE(pool.GetHealthBar(), nullptr);
    // Two requests fail in a row, so a count of 1 below proves that the message is not repeated.
    EXPECT_EQ(pool.GetHealthBar(), nullptr);
    EXPECT_EQ(pool.GetHealthBar(), nullptr);
    EXPECT_EQ(log.Count("health bars are in use"), 1);
    EXPECT_EQ(pool.BusyCount(), 2);
}

// A reused bar belongs to its new enemy only: the previous enemy's model (still alive, a ball in
// flight may still hit it) must neither write on it nor send it back to the pool.
TEST_F(HealthBarPoolTest, ReusedBarIgnoresItsPreviousEnemy) {
    struct Case {
        const char* name;
        bool returnedByDeath;  // else handed a new model while still in use
    };
    for (const Case c : {Case{"returned at death, then reused", true}, Case{"re-initialised in use", false}}) {
        SCOPED_TRACE(c.name);
        // With a single bar in the pool, the one taken after the death can only be the same one.
        Game::HealthBarPool& pool = MakePool(1);
        Game::HealthData old(20), fresh(80);
        Game::HealthBar* bar = pool.GetHealthBar();
        bar->Initialize(old, Target({0, 0, 0}));
        if (c.returnedByDeath) {
            old.ChangeHealth(-20);
            ASSERT_EQ(pool.GetHealthBar(), bar);
        }
        bar->Initialize(fresh, Target({0, 0, 0}));

        // After a death the old model is already at 0 and is hit once more; in the other case it
        // drops from 20 to 17 and dies on the next line. Both paths must leave the reused bar
        // alone.
        old.ChangeHealth(c.returnedByDeath ? -5 : -3);
        old.Die();
        EXPECT_EQ(TextOf(*bar), "80");
        EXPECT_EQ(pool.BusyCount(), 1) << "the old model's death must not return the bar";
        Frames(3);
        EXPECT_EQ(bar->Shown(), 0.0f) << "the old model's hit must not show the bar";

        // 80 - 30 = 50: the new model still drives the bar after the old one's calls.
        fresh.ChangeHealth(-30);
        EXPECT_EQ(TextOf(*bar), "50");
        fresh.Die();
        EXPECT_EQ(pool.FreeCount(), 1);
    }
}

TEST_F(HudFixture, PlayerFloatingBarIsAlwaysShownAndNeverAnimates) {
    // The template is built with the player's bar type, yet the component is looked up by its base
    // type below.
    Engine::SceneObject& o = Scene().Instantiate(BarTemplate<Game::HealthBarPlayer>(), &canvasObject->GetTransform());
    auto* bar = o.GetComponent<Game::HealthBar>();
    Game::HealthData player(100);
    bar->Initialize(player, Target({0, 0, 0}));
    EXPECT_FLOAT_EQ(bar->Shown(), 1.0f);
    player.ChangeHealth(-25);
    // Twice the one second after which a pooled enemy bar would have hidden.
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(bar->Shown(), 1.0f);
    EXPECT_EQ(TextOf(*bar), "75");
    player.ChangeHealth(-75);
    EXPECT_TRUE(o.ActiveSelf()) << "a bar without a pool stays where it is at death";
    EXPECT_EQ(TextOf(*bar), "0");
}

}  // namespace
