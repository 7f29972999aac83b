/*
 * Pins down how a health value changes and in which order it tells its listeners. A change is
 * clamped between zero and the maximum, then reported with the requested amount, and only then
 * checked for death. Changing the maximum reports an event without clamping or killing, and Die
 * raises death without touching the points.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game/Backend/Gameplay/Entities/HealthData.h"

namespace {

using Game::HealthChangeData;
using Game::HealthData;

// Collects the events raised after it is constructed. The delegates capture its address, so it
// must stay in place for as long as the health can raise events.
struct Recorder {
    std::vector<HealthChangeData> changes;
    int deaths = 0;
    explicit Recorder(HealthData& health) {
        health.OnChangeHp.Add(Engine::Delegate<const HealthChangeData&>::FromFunctor(
            this, [this](const HealthChangeData& change) { changes.push_back(change); }));
        health.OnDeath.Add(Engine::Delegate<>::FromFunctor(this, [this] { deaths += 1; }));
    }
};

// One row of the table below. The name becomes part of the test's name, so it has to be unique and
// made of characters GoogleTest accepts there.
struct ChangeCase {
    const char* name;
    int max;
    int current;
    int delta;
    int expectedCurrent;
    int expectedDeaths;
};

class HealthDataChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(HealthDataChangeTest, ClampsAndReportsTheRequestedDelta) {
    const ChangeCase& c = GetParam();
    HealthData health(c.max);
    // Health starts full, so this brings it down to the starting value: 3 - 10 = -7 for a row with
    // current 3. It runs before the recorder is attached, otherwise the setup change, and the
    // death it raises for rows starting at 0, would be counted.
    health.ChangeHealth(c.current - c.max);
    Recorder recorder(health);

    health.ChangeHealth(c.delta);

    EXPECT_EQ(health.Current(), c.expectedCurrent);
    ASSERT_EQ(recorder.changes.size(), 1u);
    EXPECT_EQ(recorder.changes[0].Current(), c.expectedCurrent);
    EXPECT_EQ(recorder.changes[0].Max(), c.max);
    // The delta is what was asked for, not what took effect: healing 5 at 10 of 10 still reports
    // 5.
    EXPECT_EQ(recorder.changes[0].Delta(), c.delta);
    EXPECT_EQ(recorder.deaths, c.expectedDeaths);
}

// In the second row 3 - 7 = -4 is clamped to 0 and counts as a death. The last two rows show that
// the test is for zero after the change, not for a crossing to zero, so even a delta of 0 raises
// death again.
INSTANTIATE_TEST_SUITE_P(Cases, HealthDataChangeTest,
                         ::testing::Values(ChangeCase{"HealAboveMaxClamps", 10, 10, 5, 10, 0},
                                           ChangeCase{"DamageBelowZeroClampsAndDies", 10, 3, -7, 0, 1},
                                           ChangeCase{"DamageToExactlyZeroDies", 10, 4, -4, 0, 1},
                                           ChangeCase{"PartialDamage", 10, 10, -3, 7, 0},
                                           ChangeCase{"DeadTakesMoreDamageDiesAgain", 10, 0, -1, 0, 1},
                                           ChangeCase{"DeadZeroDeltaDiesAgain", 10, 0, 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HealthDataTest, FreshHealthRaisedByMaxThenHealedHasTwoEventsAndNoDeath) {
    HealthData health;
    Recorder recorder(health);

    // Default health is 0 of 0. Raising the maximum reports the change of the maximum as the
    // delta, while the current value stays 0 without counting as a death.
    health.ChangeMaxHealth(5);
    health.ChangeHealth(5);

    EXPECT_EQ(health.Current(), 5);
    EXPECT_EQ(health.Max(), 5);
    ASSERT_EQ(recorder.changes.size(), 2u);
    EXPECT_EQ(recorder.changes[0].Current(), 0);
    EXPECT_EQ(recorder.changes[0].Max(), 5);
    EXPECT_EQ(recorder.changes[0].Delta(), 5);
    EXPECT_EQ(recorder.changes[1].Current(), 5);
    EXPECT_EQ(recorder.changes[1].Delta(), 5);
    EXPECT_EQ(recorder.deaths, 0);
}

TEST(HealthDataTest, LoweringMaxLeavesCurrentUntilTheNextChange) {
    HealthData health(10);
    Recorder recorder(health);

    health.ChangeMaxHealth(-5);
    EXPECT_EQ(health.Current(), 10);
    EXPECT_EQ(health.Max(), 5);
    EXPECT_EQ(recorder.deaths, 0);

    // A zero change is enough to apply the postponed clamp: 10 + 0 is cut to the new maximum of 5.
    health.ChangeHealth(0);
    EXPECT_EQ(health.Current(), 5);
}

TEST(HealthDataTest, LoweringMaxToZeroNeverRaisesDeath) {
    HealthData health(3);
    Recorder recorder(health);
    // The maximum reaches 0, but death is tied to ChangeHealth and Die, so no event follows.
    health.ChangeMaxHealth(-3);
    EXPECT_EQ(recorder.deaths, 0);
}

TEST(HealthDataTest, DieRaisesDeathWithoutTouchingHitPoints) {
    HealthData health(8);
    Recorder recorder(health);

    health.Die();

    EXPECT_EQ(recorder.deaths, 1);
    EXPECT_TRUE(health.IsAlive());
    EXPECT_EQ(health.Current(), 8);
    EXPECT_TRUE(recorder.changes.empty());
}

TEST(HealthDataTest, DeathIsDecidedAfterTheChangeListenersRan) {
    // A listener that heals on a lethal blow (a last-chance rule) prevents the death.
    HealthData health(10);
    int deaths = 0;
    health.OnDeath.Add(Engine::Delegate<>::FromFunctor(&health, [&] { deaths += 1; }));
    bool healed = false;
    health.OnChangeHp.Add(Engine::Delegate<const HealthChangeData&>::FromFunctor(&deaths, [&](const HealthChangeData& c) {
        // The nested ChangeHealth calls this listener again, and the flag limits the heal to one.
        if (c.Current() == 0 && !healed) {
            healed = true;
            health.ChangeHealth(1);
        }
    }));

    // 10 - 20 is clamped to 0, the listener heals to 1 inside the notification, and the outer call
    // then reads the live value of 1. Using the value from before the listeners ran would raise a
    // death here.
    health.ChangeHealth(-20);

    EXPECT_EQ(health.Current(), 1);
    EXPECT_EQ(deaths, 0);
}

}  // namespace
