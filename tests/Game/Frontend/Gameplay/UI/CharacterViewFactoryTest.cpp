/*
 * Checks how health bars are given to characters: enemies announced by an active lane get one from
 * a shared pool, while the player gets a separate copy. The fixture builds the pool and two lanes
 * first, then each test makes the factory, which subscribes to the lanes. Raising a lane's spawn
 * event by hand then stands for a real spawn, and the pool's busy and free counts show whether a
 * bar was taken.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/Log.h"
#include "Game/Backend/Gameplay/Configs/Enemies/EnemyDescriptor.h"
#include "Game/Backend/Gameplay/Enemies/EnemyData.h"
#include "Game/Frontend/Gameplay/Enemies/Enemy.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyTreadmillController.h"
// What the enemy components ask for in their Construct must be complete where they are added.
#include "Engine/Physics/IPhysicsQueries.h"
#include "Game/Backend/Gameplay/Enemies/EnemyLayerMask.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Backend/SFX/ISoundController.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyPoolSpawner.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPoolManager.h"
#include "Game/Frontend/Gameplay/UI/CharacterViewFactory.h"
#include "Game/Frontend/Gameplay/UI/HealthBarPlayer.h"
#include "Game/Support/FakeSaveStore.h"
#include "Game/Support/TestAccount.h"
#include "HudFixture.h"

namespace {

using HudTest::HudFixture;

// Holds a pool of four bars, one active lane and one inactive lane. The lanes must exist, with
// LaneB already switched off, before MakeFactory runs, because the factory picks its lanes at the
// start.
class CharacterViewFactoryTest : public HudFixture {
protected:
    CharacterViewFactoryTest() {
        Engine::SceneObject& poolObject = runtime->CreateObject("Pool", &canvasObject->GetTransform());
        pool = &poolObject.AddComponent<Game::HealthBarPool>();
        pool->Setup(BarTemplate(), poolObject.GetTransform(), 4);
        pool->Initialize();
        activeLane = &runtime->CreateObject("LaneA").AddComponent<Game::EnemyTreadmillController>();
        Engine::SceneObject& off = runtime->CreateObject("LaneB");
        inactiveLane = &off.AddComponent<Game::EnemyTreadmillController>();
        off.SetActive(false);
    }

    // Passing false leaves out Construct, so the factory has to find the pool on its own. The
    // frame at the end lets it start up; tests can count on its subscriptions once this returns.
    Game::CharacterViewFactory& MakeFactory(bool injected) {
        Engine::SceneObject& o = runtime->CreateObject("CharacterViewFactory", &canvasObject->GetTransform());
        auto& factory = o.AddComponent<Game::CharacterViewFactory>();
        if (injected) factory.Construct(*pool);
        factory.Setup(canvasObject->GetTransform(), BarTemplate<Game::HealthBarPlayer>());
        Frames(1);
        return factory;
    }

    // An enemy as a lane hands it over: placed, with its fresh model.
    Game::Enemy& Spawn(Engine::Vector3 at) {
        Engine::SceneObject& o = runtime->CreateObject("Enemy");
        // Placed before Initialize, and the model is given the same position, so object and data
        // agree from the start.
        o.GetTransform().SetPosition(at);
        auto& enemy = o.AddComponent<Game::Enemy>();
        enemy.Initialize(std::make_shared<Game::EnemyData>(walker, at, account.account, 0, 0), "walker");
        return enemy;
    }

    GameTest::FakeSaveStore store;
    // Declared after the store because members are built in declaration order and the account
    // takes the store in its constructor. Spawn in turn uses both the account and the walker
    // descriptor.
    GameTest::TestAccount account{store};
    Game::EnemyDescriptor walker{"walker", 30, 4};
    // These three point at components that belong to scene objects; the fixture does not own them.
    Game::HealthBarPool* pool = nullptr;
    Game::EnemyTreadmillController* activeLane = nullptr;
    Game::EnemyTreadmillController* inactiveLane = nullptr;
};

TEST_F(CharacterViewFactoryTest, EnemiesOfActiveLanesGetABarThatFollowsThem) {
    Game::CharacterViewFactory& factory = MakeFactory(true);
    ASSERT_EQ(factory.EnemyTreadmillControllers().size(), 1u);
    EXPECT_EQ(activeLane->OnSpawnEnemy().Count(), 1);
    EXPECT_EQ(inactiveLane->OnSpawnEnemy().Count(), 0) << "a lane inactive at the start gets no subscription";

    Game::Enemy& enemy = Spawn({1.6f, 0.0f, 20.0f});
    activeLane->OnSpawnEnemy().Invoke(enemy);
    EXPECT_EQ(pool->BusyCount(), 1);
    // The bar was taken in the event itself; this frame lets it move to the enemy before its
    // position is read.
    Frames(1);
    auto bars = Scene().FindComponents<Game::HealthBar>(false);
    ASSERT_EQ(bars.size(), 1u);
    // Compares addresses: the bar must watch this enemy's own health data, not a copy with equal
    // values.
    EXPECT_EQ(bars[0]->Watched(), &enemy.EnemyData()->HealthData());
    // The canvas centre is at x = 540 and one world unit spans 100 screen units here, so 1.6 lands
    // 160 to the right.
    EXPECT_FLOAT_EQ(bars[0]->GetTransform().Position().x, 540.0f + 160.0f);

    inactiveLane->OnSpawnEnemy().Invoke(Spawn({0, 0, 20}));
    EXPECT_EQ(pool->BusyCount(), 1);
}

// Taking the player to zero health must leave its bar active, and the pool must still have all
// four bars free.
TEST_F(CharacterViewFactoryTest, PlayerBarIsAPlainCopyOutsideThePool) {
    Game::CharacterViewFactory& factory = MakeFactory(true);
    Engine::Transform& avatar = Target({0, 0, 1});
    Game::HealthData player(100);
    factory.CreatePlayerCharacterView(player, avatar);
    EXPECT_EQ(pool->BusyCount(), 0);
    player.ChangeHealth(-100);
    auto bars = Scene().FindComponents<Game::HealthBarPlayer>(false);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_TRUE(bars[0]->Object().ActiveSelf()) << "no pool to go back to";
    EXPECT_EQ(pool->FreeCount(), 4);
}

TEST_F(CharacterViewFactoryTest, MissingPoolIsLoggedAndFoundInTheScene) {
    // Must exist before the factory is made, since the message is logged while that happens.
    Engine::LogCapture log;
    MakeFactory(false);
    EXPECT_TRUE(log.Contains("health bar pool is null"));
    activeLane->OnSpawnEnemy().Invoke(Spawn({0, 0, 20}));
    // The count rises on the fixture's own pool, which shows that the factory found that one.
    EXPECT_EQ(pool->BusyCount(), 1);
}

// Six spawns meet four bars: the first four use up the pool, and the last two must pass without a
// bar and without failing.
TEST_F(CharacterViewFactoryTest, EnemiesBeyondThePoolGoWithoutABar) {
    MakeFactory(true);
    for (int i = 0; i < 6; ++i) activeLane->OnSpawnEnemy().Invoke(Spawn({0, 0, 20}));
    EXPECT_EQ(pool->BusyCount(), 4);
    Frames(1);  // the bars that were handed out carry on
}

}  // namespace
