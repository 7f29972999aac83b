/*
 * Applies perk effects to a real PlayerRunData and checks what they change: the ball queue,
 * statistics, health or statuses. Each test builds a perk around one effect and picks it through
 * Pick, which first records the pick and then passes the resulting level to the effect. The level
 * selects the value from the perk's parameters, so repeated picks walk along the list. Tests that
 * expect an error silence the console and read the message from a LogCapture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/Log.h"
#include "Game/Backend/Gameplay/Configs/ExperienceConfig.h"
#include "Game/Backend/Gameplay/Configs/StatisticDescriptor.h"
#include "Game/Backend/Gameplay/Configs/Statuses/StatusDescriptor.h"
#include "Game/Backend/Gameplay/Player/PlayerRunData.h"
#include "Game/Global/Config/Perks/AddBallEffect.h"
#include "Game/Global/Config/Perks/AddStatisticEffect.h"
#include "Game/Global/Config/Perks/AddStatusEffect.h"
#include "Game/Global/Config/Perks/ReplaceBallEffect.h"
#include "Game/Support/FakeAccountData.h"
#include "Game/Support/FakeInitializer.h"
#include "Game/Support/FakeUpdateProvider.h"
#include "Game/Support/PlayerBuilders.h"

namespace {

using Game::EPerkType;
using Game::EStatistic;
using Game::PerkParameters;
using GameTest::MakeBall;
using GameTest::MakePerk;

// Lists the ball IDs from the front of the queue to its back, each followed by a space, so
// expected strings end in a space too.
std::string Queue(const Game::BallsData& balls) {
    std::string out;
    for (const auto* ball : balls.Balls()) out += ball->ID() + " ";
    return out;
}

// A started run (meta MaxHealth 100) with six default balls, on which a perk is picked the way the
// perk provider does it: record the pick, then apply the effect with the level after it.
class PerkEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The run receives the initializer here, so this comes before the two lifecycle calls made
        // on it.
        run.Construct(account, experience, initializer, updates);
        initializer.InitializeGameplay();
        initializer.StartGameplay();
        for (int i = 0; i < 6; ++i) run.BallsData().AddBalls(*defaultBall);
    }

    void Pick(const Game::PerkDescriptor& perk) {
        // ApplyPerk has to run first, because the effect needs the level after this pick. Levels
        // count from zero: the first pick gives 0, the second 1.
        const Game::PerkData& data = run.PerksData().ApplyPerk(perk);
        perk.Effect()->Apply(run, perk.PerkParameters(), data.Level());
    }

    GameTest::FakeAccountData account;
    Game::ExperienceConfig experience{{10}};
    GameTest::FakeInitializer initializer;
    GameTest::FakeUpdateProvider updates;
    // Declared after the account, config and fakes it is constructed with, so it is destroyed
    // before them.
    Game::PlayerRunData run;
    std::unique_ptr<Game::BallDescriptor> defaultBall = MakeBall("d");
};

TEST_F(PerkEffectsTest, NewBallEntersOnTheFirstPickOnly) {
    auto ball = MakeBall("blast");
    auto perk = MakePerk("blast", EPerkType::Ball, {}, std::make_unique<Game::AddBallEffect>(*ball));
    // The effect finds out through this link whether the perk is owned and at which level. Without
    // it the ball is refused, as the orphan test shows.
    ball->SetRelatedPerk(perk.get());

    Pick(*perk);
    EXPECT_EQ(Queue(run.BallsData()), "d d d d d d blast ");
    Pick(*perk);
    // The second pick raises the perk to level 1 but adds no ball, so the count stays at 6 + 1 =
    // 7.
    EXPECT_EQ(run.BallsData().Count(), 7);
    EXPECT_EQ(run.PerksData().FindPerkDataBy(*perk)->Level(), 1);
}

TEST_F(PerkEffectsTest, NewBallWithoutOwnedRelatedPerkIsNotAdded) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::LogCapture log;
    // SetRelatedPerk is left out on purpose, so picking the perk logs an error and the queue keeps
    // its six balls.
    auto ball = MakeBall("orphan");
    auto perk = MakePerk("orphan_perk", EPerkType::Ball, {}, std::make_unique<Game::AddBallEffect>(*ball));

    Pick(*perk);

    EXPECT_EQ(run.BallsData().Count(), 6);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "orphan"));
    Engine::Log::SetConsoleEnabled(true);
}

TEST_F(PerkEffectsTest, EachReplacementPickConvertsOneReturningDefaultBall) {
    auto fire = MakeBall("fire");
    auto perk = MakePerk("fire", EPerkType::Ball, {}, std::make_unique<Game::ReplaceBallEffect>(*defaultBall, *fire));
    fire->SetRelatedPerk(perk.get());

    // Two picks before any default ball came back.
    Pick(*perk);
    Pick(*perk);
    // Takes each ball from the front and returns it at the back, one full round of the queue. A
    // default ball is converted as it returns: the first two use up the two picks and come back as
    // fire, the other four stay as they are.
    for (int i = 0; i < 6; ++i) run.BallsData().AddBalls(*run.BallsData().GetBall());

    EXPECT_EQ(Queue(run.BallsData()), "fire fire d d d d ");
}

// Five pending conversions meet six returning default balls, so exactly one is left over. No
// related perk is set here, so replacing a ball does not depend on that link.
TEST_F(PerkEffectsTest, FivePicksOfAReplacementLeaveOneDefaultBall) {
    auto fire = MakeBall("fire");
    auto perk = MakePerk("fire", EPerkType::Ball, {}, std::make_unique<Game::ReplaceBallEffect>(*defaultBall, *fire));
    for (int i = 0; i < 5; ++i) Pick(*perk);
    for (int i = 0; i < 6; ++i) run.BallsData().AddBalls(*run.BallsData().GetBall());
    EXPECT_EQ(Queue(run.BallsData()), "fire fire fire fire fire d ");
}

TEST_F(PerkEffectsTest, StatisticPerkAddsEachLevelsValue) {
    Game::StatisticDescriptor speed("speed", EStatistic::MovementSpeed);
    // Each entry is an increment for its level, not a total: the base speed 3.0 becomes 3.5 with
    // the first entry and 3.75 with the second.
    auto perk = MakePerk("fast", EPerkType::Passive, {PerkParameters("Value", {0.5f, 0.25f, 0.25f, 0.25f, 0.25f})},
                         std::make_unique<Game::AddStatisticEffect>(speed));

    Pick(*perk);
    EXPECT_FLOAT_EQ(run.StatisticsData().MovementSpeed(), 3.5f);
    Pick(*perk);
    EXPECT_FLOAT_EQ(run.StatisticsData().MovementSpeed(), 3.75f);
}

TEST_F(PerkEffectsTest, MaxHealthPerkRaisesHitPointsToo) {
    Game::StatisticDescriptor health("health", EStatistic::MaxHealth);
    // The fraction is dropped, not rounded: 20.7 adds 20, where rounding would give a maximum of
    // 121.
    auto perk = MakePerk("tough", EPerkType::Passive, {PerkParameters("Value", {20.7f, 20, 20, 20, 20})},
                         std::make_unique<Game::AddStatisticEffect>(health));
    run.HealthData().ChangeHealth(-40);

    Pick(*perk);

    EXPECT_EQ(run.HealthData().Max(), 120);
    // The damage leaves 60 of 100, and the pick adds the same 20 to the current health as to the
    // maximum, which makes 80.
    EXPECT_EQ(run.HealthData().Current(), 80);
}

TEST_F(PerkEffectsTest, StatisticPerkWithoutValueLogsAndChangesNothing) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::LogCapture log;
    Game::StatisticDescriptor speed("speed", EStatistic::MovementSpeed);
    // Parameter names are matched by case, so "value" is not found as "Value" and the speed stays
    // at its base of 3.0.
    auto perk = MakePerk("broken", EPerkType::Passive, {PerkParameters("value", {1, 1, 1, 1, 1})},
                         std::make_unique<Game::AddStatisticEffect>(speed));

    Pick(*perk);

    EXPECT_FLOAT_EQ(run.StatisticsData().MovementSpeed(), 3.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No value statistic found for MovementSpeed"));
    Engine::Log::SetConsoleEnabled(true);
}

TEST_F(PerkEffectsTest, StatusPerkCreatesARenewableShieldThenLowersItsCooldown) {
    Game::StatusDescriptor shield("shield", Game::EStatusType::Shield, Game::SoundType::UIDefault, 3.0f);
    // One cooldown per level: 10 s after the first pick, 8 s after the second.
    auto perk = MakePerk("aegis", EPerkType::Passive, {PerkParameters("Cooldown", {10, 8, 6, 5, 4})},
                         std::make_unique<Game::AddStatusEffect>(shield));

    Pick(*perk);
    ASSERT_EQ(run.StatusesData().Statuses().size(), 1u);
    // Kept across the second pick, which must change this same status and not put a new one in its
    // place.
    const Game::Status& status = *run.StatusesData().Statuses()[0];
    EXPECT_TRUE(status.IsActive());
    EXPECT_TRUE(status.IsRenewable());
    EXPECT_FLOAT_EQ(status.DurationRemaining(), 3.0f);
    EXPECT_FLOAT_EQ(status.CooldownRemaining(), 10.0f);

    run.StatusesData().UpdateStatuses(3.0f);  // cooling down from 10
    run.StatusesData().UpdateStatuses(0.5f);  // 9.5 left
    Pick(*perk);
    // The time left becomes the new level's full cooldown of 8, not 9.5 less the difference of 2.
    EXPECT_FLOAT_EQ(status.CooldownRemaining(), 8.0f);
    run.StatusesData().UpdateStatuses(8.0f);
    // Once those 8 seconds have passed the renewable shield is active again, without another pick.
    EXPECT_TRUE(run.StatusesData().HasShieldStatus());
}

TEST_F(PerkEffectsTest, StatusPerkWithoutCooldownGivesAOneOffStatus) {
    Game::StatusDescriptor shield("shield", Game::EStatusType::Shield, Game::SoundType::UIDefault, 2.0f);
    // With no "Cooldown" parameter the status cannot renew, so it is removed from the list when
    // its 2 seconds are over.
    auto perk = MakePerk("once", EPerkType::Passive, {}, std::make_unique<Game::AddStatusEffect>(shield));
    Pick(*perk);
    EXPECT_FALSE(run.StatusesData().Statuses()[0]->IsRenewable());
    run.StatusesData().UpdateStatuses(2.0f);
    EXPECT_TRUE(run.StatusesData().Statuses().empty());
}

}  // namespace
