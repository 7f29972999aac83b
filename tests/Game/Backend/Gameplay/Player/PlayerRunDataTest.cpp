/*
 * Drives one player run through fake lifecycle, tick and account objects and checks what the run
 * does in response. Constructing the run connects it to the initializer and the update provider;
 * starting gameplay then seeds hit points and statistics, and frames advance its statuses. The
 * fixture raises those lifecycle events by hand, so each test chooses how far the run gets.
 * Statistic changes and damage are applied to the run directly, with the effect read back from its
 * health and statistics data.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Game/Backend/Gameplay/Configs/ExperienceConfig.h"
#include "Game/Backend/Gameplay/Player/PlayerRunData.h"
#include "Game/Support/FakeAccountData.h"
#include "Game/Support/FakeInitializer.h"
#include "Game/Support/FakeUpdateProvider.h"

namespace {

using Game::EStatistic;
using Game::EStatusType;
using Game::PlayerRunData;

class PlayerRunDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        run = std::make_unique<PlayerRunData>();
        run->Construct(account, experience, initializer, updates);
    }
    // One frame of the given scaled seconds, as the tick provider reports it.
    void Frame(float deltaTime = 0.5f) { updates.Update(deltaTime); }

    void StartRun() {
        initializer.InitializeGameplay();
        initializer.StartGameplay();
    }

    // The run is declared after the objects passed to its Construct, so it is destroyed before
    // them and they outlive it.
    GameTest::FakeAccountData account;  // meta MaxHealth 100
    Game::ExperienceConfig experience{{10, 20}};
    GameTest::FakeInitializer initializer;
    GameTest::FakeUpdateProvider updates;
    std::unique_ptr<PlayerRunData> run;
};

TEST_F(PlayerRunDataTest, GameplayStartSeedsHitPointsFromTheAccountAndTheStartingStatistics) {
    StartRun();
    EXPECT_EQ(run->HealthData().Current(), 100);
    EXPECT_EQ(run->HealthData().Max(), 100);
    const auto& statistics = run->StatisticsData();
    EXPECT_FLOAT_EQ(statistics.MaxHealth(), 100.0f);
    EXPECT_FLOAT_EQ(statistics.ShootingRate(), 1.0f);
    EXPECT_FLOAT_EQ(statistics.BulletSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(statistics.MovementSpeed(), 3.0f);
    EXPECT_FLOAT_EQ(statistics.MagnetRange(), 0.5f);
    EXPECT_EQ(run->UsedRerolls(), 0);
    EXPECT_EQ(run->ExperienceData().Level(), 0);
}

TEST_F(PlayerRunDataTest, NothingIsSeededBeforeGameplayStarts) {
    initializer.InitializeGameplay();
    // Initialisation alone leaves the maximum at 0 and the statistics without entries; seeding
    // waits for the start event.
    EXPECT_EQ(run->HealthData().Max(), 0);
    EXPECT_FALSE(run->StatisticsData().Has(EStatistic::ShootRate));
}

TEST_F(PlayerRunDataTest, InitializesOnlyOnce) {
    StartRun();
    // A second start event without a new initialisation must change nothing, so the maximum stays
    // 100 and the shooting rate 1.
    initializer.StartGameplay();
    EXPECT_EQ(run->HealthData().Max(), 100);
    EXPECT_FLOAT_EQ(run->StatisticsData().ShootingRate(), 1.0f);
}

struct MaxHealthCase {
    float delta;
    int hitPointChange;
};

class PlayerRunDataMaxHealthTest : public PlayerRunDataTest, public ::testing::WithParamInterface<MaxHealthCase> {};

TEST_P(PlayerRunDataMaxHealthTest, HitPointsFollowByTheTruncatedAmount) {
    StartRun();
    // Taking damage first makes current and maximum differ (50 of 100), so the checks show that
    // both move by the same amount.
    run->HealthData().ChangeHealth(-50);
    const MaxHealthCase& c = GetParam();

    // The statistic keeps the fraction while hit points take the delta cut toward zero: 2.9 gives
    // 102.9 but 102 hit points, -2.9 gives 97.1 but 98, and 0.5 leaves hit points at 100.
    run->ApplyStatistics(EStatistic::MaxHealth, c.delta);

    EXPECT_FLOAT_EQ(run->StatisticsData().MaxHealth(), 100.0f + c.delta);
    EXPECT_EQ(run->HealthData().Max(), 100 + c.hitPointChange);
    EXPECT_EQ(run->HealthData().Current(), 50 + c.hitPointChange);
}

INSTANTIATE_TEST_SUITE_P(Deltas, PlayerRunDataMaxHealthTest,
                         ::testing::Values(MaxHealthCase{2.9f, 2}, MaxHealthCase{-2.9f, -2}, MaxHealthCase{0.5f, 0},
                                           MaxHealthCase{25.0f, 25}));

TEST_F(PlayerRunDataTest, OtherStatisticsLeaveHitPointsAlone) {
    StartRun();
    run->ApplyStatistics(EStatistic::MovementSpeed, 0.5f);
    EXPECT_FLOAT_EQ(run->StatisticsData().MovementSpeed(), 3.5f);
    EXPECT_EQ(run->HealthData().Max(), 100);
}

TEST_F(PlayerRunDataTest, ActiveShieldAbsorbsDamageCoolingShieldDoesNot) {
    StartRun();
    // One second of protection equals two default frames. The 5 s cooldown keeps the shield in the
    // list afterwards, so the second hit meets a shield that is present but inactive.
    run->StatusesData().Add(EStatusType::Shield, 1.0f, 5.0f);

    run->ReceiveDamage(30);
    EXPECT_EQ(run->HealthData().Current(), 100);

    Frame();  // 0.5 s
    Frame();  // the shield runs out and cools down
    run->ReceiveDamage(30);
    EXPECT_EQ(run->HealthData().Current(), 70);
}

TEST_F(PlayerRunDataTest, TicksStatusesUntilTheNextRunInitialises) {
    StartRun();
    run->StatusesData().Add(EStatusType::Shield, 10.0f, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(run->StatusesData().Statuses()[0]->DurationRemaining(), 9.5f);

    // The run ending alone does not stop the tick; the next initialisation does.
    initializer.OnDeinitialized().Invoke();
    Frame();
    EXPECT_FLOAT_EQ(run->StatusesData().Statuses()[0]->DurationRemaining(), 9.0f);

    // The run drops its subscriptions here, which is why the duration stays at 9 and both listener
    // counts fall to 0.
    initializer.InitializeGameplay();
    Frame();
    EXPECT_FLOAT_EQ(run->StatusesData().Statuses()[0]->DurationRemaining(), 9.0f);
    EXPECT_EQ(updates.OnUpdate().Count(), 0);
    EXPECT_EQ(initializer.OnGameInitialized().Count(), 0);
}

TEST_F(PlayerRunDataTest, DestroyedRunIsSkippedByTheHubsItStillListensTo) {
    StartRun();
    // The run goes without any lifecycle event to unsubscribe it, so the calls below reach hubs
    // that were given delegates to a destroyed object and must skip them.
    run.reset();
    Frame();
    initializer.InitializeGameplay();
    SUCCEED() << "no use after free under the sanitizers";
}

TEST_F(PlayerRunDataTest, RerollsAndPosition) {
    StartRun();
    run->UseReroll();
    run->UseReroll();
    EXPECT_EQ(run->UsedRerolls(), 2);
    run->UpdatePosition({1.0f, 0.0f, -2.0f});
    EXPECT_EQ(run->Position(), Engine::Vector3(1.0f, 0.0f, -2.0f));
}

}  // namespace
