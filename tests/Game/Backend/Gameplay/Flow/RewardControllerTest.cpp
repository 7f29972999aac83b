/*
 * Follows coins from kills to the stored gold. Removing an enemy from the team adds its coins to a
 * total, the account's income percentage scales that total into the reward, and a win or a loss
 * pays the reward into the account. Each scope wires a real team and controller to a fake flow, so
 * a test ends the run by invoking the flow's event directly. The save store belongs to the fixture
 * and is shared by all scopes in a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/Backend/GameSettings.h"
#include "Game/Backend/Gameplay/Configs/Enemies/EnemyDescriptor.h"
#include "Game/Backend/Gameplay/Enemies/EnemyTeam.h"
#include "Game/Backend/Gameplay/Flow/RewardController.h"
#include "Game/Support/FakeBiomeProvider.h"
#include "Game/Support/FakeGameFlow.h"
#include "Game/Support/FakeInitializer.h"
#include "Game/Support/FakePhysicsQueries.h"
#include "Game/Support/FakeSaveStore.h"
#include "Game/Support/TestAccount.h"

namespace {

// One gameplay scope around a reward controller. Income starts at 0 in the test configuration
// and grows by 5 percent per level: 20 levels make 100 %.
struct RewardScope {
    // The income level is stored before the account is built over the store, so the account meets
    // the chosen level whenever it reads it. The gold listener is added last and records only
    // changes made after initialisation.
    RewardScope(GameTest::FakeSaveStore& store, int incomeLevels) {
        store.SetInt("MetaStatisticGoldPercentageIncome_UpgradeLevel", incomeLevels);
        account = std::make_unique<GameTest::TestAccount>(store);
        team.Construct(initializer, account->account, settings, updates, biomes, physics, {});
        rewards.Construct(initializer, account->account, team, flow);
        initializer.InitializeGameplay();
        account->account.Gold().OnChange().Add(
            Engine::Delegate<int>::FromFunctor(this, [this](int v) { goldEvents.push_back(v); }));
    }
    void Kill(const Game::EnemyDescriptor& type, int count) {
        // An enemy is added and removed at once; the removal is what the controller counts as a
        // kill.
        for (int i = 0; i < count; ++i) team.RemoveEnemy(*team.AddEnemy(type, {}, 0));
    }
    int Gold() const { return account->account.Gold().Amount(); }

    // Held by pointer because it can only be built once the constructor has written the income
    // level.
    std::unique_ptr<GameTest::TestAccount> account;
    GameTest::FakeInitializer initializer;
    GameTest::FakeUpdateProvider updates;
    GameTest::FakeBiomeProvider biomes;
    GameTest::FakePhysicsQueries physics;
    GameTest::FakeGameFlow flow;
    Game::GameSettings settings;
    Game::EnemyTeam team;
    Game::RewardController rewards;
    std::vector<int> goldEvents;
};

class RewardControllerTest : public ::testing::Test {
protected:
    GameTest::FakeSaveStore store;
    // The last number is the coins a kill is worth: 2 and 3.
    Game::EnemyDescriptor two{"two", 5, 1, 2}, three{"three", 5, 1, 3};
};

TEST_F(RewardControllerTest, KillsAreSummedAndScaledByTheIncomePercentTruncated) {
    struct Case {
        int incomeLevels;
        int twos, threes;
        int reward;
    };
    // The first row tells truncation from rounding, since 10.5 would round up to 11; 9.45 gives 9
    // either way.
    const Case cases[] = {
        {30, 2, 1, 10},  // 7 coins at 150 %: 10.5 -> 10
        {20, 2, 1, 7},   // 100 %: exactly the coins
        {0, 2, 1, 0},    // 0 %: nothing
        {21, 0, 3, 9},   // 9 coins at 105 %: 9.45 -> 9
        {30, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // A new scope per case starts the total at 0 and overwrites the income level left by the
        // case before.
        RewardScope scope(store, c.incomeLevels);
        scope.Kill(two, c.twos);
        scope.Kill(three, c.threes);
        EXPECT_EQ(scope.rewards.RewardToClaim(), c.reward) << c.incomeLevels << " " << c.twos << " " << c.threes;
    }
}

TEST_F(RewardControllerTest, AWinPaysTheRewardIntoTheStoredGoldAndKeepsTheFigure) {
    store.SetInt("CurrencyAmount", 40);
    RewardScope scope(store, 20);
    scope.Kill(three, 2);
    EXPECT_EQ(scope.rewards.RewardToClaim(), 6);
    scope.flow.OnGameWin().Invoke();
    EXPECT_EQ(scope.Gold(), 46);
    EXPECT_EQ(store.Durable("CurrencyAmount", -1), 46);  // flushed with the claim
    // Listeners get the new balance, 40 + 6 = 46, and not the amount added.
    EXPECT_EQ(scope.goldEvents, std::vector<int>{46});
    EXPECT_EQ(scope.rewards.RewardToClaim(), 6);  // the end panels read the same figure after the claim
}

TEST_F(RewardControllerTest, ALossPaysLikeAWin) {
    RewardScope scope(store, 20);
    scope.Kill(two, 3);
    scope.flow.OnGameLose().Invoke();
    EXPECT_EQ(scope.Gold(), 6);
}

TEST_F(RewardControllerTest, NoKillsStillStoresAndAnnouncesTheGold) {
    store.SetInt("CurrencyAmount", 12);
    RewardScope scope(store, 20);
    scope.flow.OnGameWin().Invoke();
    // The balance stays at 12, yet the change event still fires once.
    EXPECT_EQ(scope.goldEvents, std::vector<int>{12});
    EXPECT_EQ(scope.Gold(), 12);
}

TEST_F(RewardControllerTest, KillsAfterTheClaimAreCountedButNeverPaid) {
    RewardScope scope(store, 20);
    scope.Kill(two, 1);
    scope.flow.OnGameWin().Invoke();
    scope.Kill(two, 1);
    // The claim paid 2. The later kill lifts the figure to 4, but the gold stays at 2.
    EXPECT_EQ(scope.rewards.RewardToClaim(), 4);
    EXPECT_EQ(scope.Gold(), 2);
}

TEST_F(RewardControllerTest, TheTotalStartsAtZeroAtInitialisationAndDeinitializeDetaches) {
    RewardScope scope(store, 20);
    EXPECT_EQ(scope.rewards.RewardToClaim(), 0);
    // From here kills no longer reach the total and the flow's end events have no listeners, so
    // the win below pays nothing.
    scope.initializer.Deinitialize();
    scope.Kill(two, 2);
    scope.flow.OnGameWin().Invoke();
    EXPECT_EQ(scope.rewards.RewardToClaim(), 0);
    EXPECT_TRUE(scope.goldEvents.empty());
    EXPECT_EQ(scope.flow.OnGameWin().Count(), 0);
    EXPECT_EQ(scope.flow.OnGameLose().Count(), 0);
}

}  // namespace
