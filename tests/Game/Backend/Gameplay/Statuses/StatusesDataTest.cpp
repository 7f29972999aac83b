/*
 * Advances timed statuses in small fixed steps and checks when they turn on, turn off and leave
 * the list. A status with a cooldown alternates between active and cooling, while one without is
 * removed when its duration ends. Adding a kind that is already present refreshes the existing
 * entry instead of creating a second one, and many tests pin down what such a refresh may change.
 * A journal listens to the list and hooks each status as it is added, so event order across both
 * levels lands in one vector.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Backend/Gameplay/Configs/Statuses/StatusDescriptor.h"
#include "Game/Backend/Gameplay/Statuses/StatusesData.h"

namespace {

using Game::EStatusType;
using Game::Status;
using Game::StatusesData;

// Records every event of a statuses list and of the statuses it adds, in order.
struct Journal {
    std::vector<std::string> lines;
    explicit Journal(StatusesData& data) {
        // Hooking the status inside the added event catches everything it raises later. Statuses
        // added before the journal exists are not followed.
        data.OnStatusAdded.Add(Engine::Delegate<Status&>::FromFunctor(this, [this](Status& s) {
            lines.push_back("added");
            s.OnActivated.Add(Engine::Delegate<>::FromFunctor(this, [this] { lines.push_back("activated"); }));
            s.OnDeactivated.Add(Engine::Delegate<>::FromFunctor(&lines, [this] { lines.push_back("deactivated"); }));
        }));
        data.OnStatusRemoved.Add(Engine::Delegate<Status&>::FromFunctor(this, [this](Status&) { lines.push_back("removed"); }));
    }
};

void TickFor(StatusesData& data, float seconds, float step = 0.25f) {
    // The small margin keeps accumulated float error from causing an extra step. Whole steps are
    // always taken, so 1.0 s makes four updates of 0.25, while 0.3 s would make two and advance
    // 0.5 s. Pass multiples of the step.
    for (float t = 0.0f; t < seconds - 1e-4f; t += step) data.UpdateStatuses(step);
}

TEST(StatusesDataTest, FreezeRunsOutAndIsRemovedInTheSameUpdate) {
    StatusesData data;
    Journal journal(data);

    data.Add(EStatusType::Frozen, 2.0f, 0.0f);
    ASSERT_EQ(data.Statuses().size(), 1u);
    EXPECT_TRUE(data.HasFrozenStatus());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"added"}));

    // Seven updates leave 0.25 s, so the single update below is the one that must end the freeze
    // and remove it.
    TickFor(data, 1.75f);
    EXPECT_TRUE(data.HasFrozenStatus());
    data.UpdateStatuses(0.25f);

    EXPECT_FALSE(data.HasFrozenStatus());
    EXPECT_TRUE(data.Statuses().empty());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"added", "deactivated", "removed"}));
}

TEST(StatusesDataTest, SecondFreezeDoesNotExtendTheFirst) {
    StatusesData data;
    Journal journal(data);
    data.Add(EStatusType::Frozen, 2.0f, 0.0f);
    TickFor(data, 1.5f);

    // The running freeze has 0.5 s left and the new one offers 2 s; the shorter remainder stays
    // and no second added event is raised.
    data.Add(EStatusType::Frozen, 2.0f, 0.0f);

    ASSERT_EQ(data.Statuses().size(), 1u);
    EXPECT_FLOAT_EQ(data.Statuses()[0]->DurationRemaining(), 0.5f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"added"}));
}

TEST(StatusesDataTest, DescriptorAddUsesItsKindAndDurationWithoutCooldown) {
    StatusesData data;
    Game::StatusDescriptor freeze("freeze", EStatusType::Frozen, Game::SoundType::EnemyFreeze, 1.5f);
    data.Add(freeze);
    ASSERT_EQ(data.Statuses().size(), 1u);
    EXPECT_EQ(data.Statuses()[0]->StatusType(), EStatusType::Frozen);
    EXPECT_FLOAT_EQ(data.Statuses()[0]->DurationRemaining(), 1.5f);
    EXPECT_FALSE(data.Statuses()[0]->IsRenewable());
}

// One full cycle is 3 s active plus 10 s cooling. The first part walks through one cycle in
// detail, then 39 s add three more, giving four deactivated and activated pairs after the single
// added line.
TEST(StatusesDataTest, RenewableShieldCyclesForeverAndIsNeverRemoved) {
    StatusesData data;
    Journal journal(data);
    data.Add(EStatusType::Shield, 3.0f, 10.0f);

    TickFor(data, 3.0f);
    EXPECT_FALSE(data.HasShieldStatus());
    EXPECT_FLOAT_EQ(data.Statuses()[0]->CooldownRemaining(), 10.0f);

    TickFor(data, 9.75f);
    EXPECT_FALSE(data.HasShieldStatus());
    data.UpdateStatuses(0.25f);
    EXPECT_TRUE(data.HasShieldStatus());
    EXPECT_FLOAT_EQ(data.Statuses()[0]->DurationRemaining(), 3.0f);

    TickFor(data, 13.0f * 3);
    EXPECT_EQ(data.Statuses().size(), 1u);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"added", "deactivated", "activated", "deactivated", "activated",
                                                       "deactivated", "activated", "deactivated", "activated"}));
}

struct RefreshCase {
    const char* name;
    float cooldownLeft;      // how far into the 10 s cooldown of a 3 s / 10 s shield the refresh comes
    float refreshDuration;
    float refreshCooldown;
    float expectedCooldownRemaining;
    bool activeOnNextTick;
};

class ShieldRefreshTest : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(ShieldRefreshTest, RefreshDuringCooldown) {
    const RefreshCase& c = GetParam();
    StatusesData data;
    data.Add(EStatusType::Shield, 3.0f, 10.0f);
    TickFor(data, 3.0f);
    // cooldownLeft is the time still remaining when the refresh comes: a value of 9 ticks only 1 s
    // of the 10 s cooldown.
    TickFor(data, 10.0f - c.cooldownLeft);
    Status& shield = *data.Statuses()[0];
    ASSERT_FLOAT_EQ(shield.CooldownRemaining(), c.cooldownLeft);

    // A refresh can lower the remaining cooldown but not raise it: 8 against 9 left gives 8, 12
    // against 5 left keeps 5, and 0 gives 0. The reference taken above stays usable because the
    // existing status is updated in place.
    data.Add(EStatusType::Shield, c.refreshDuration, c.refreshCooldown);

    EXPECT_FLOAT_EQ(shield.CooldownRemaining(), c.expectedCooldownRemaining);
    // Even a cooldown cut to zero does not activate the shield by itself; the next update does.
    data.UpdateStatuses(0.25f);
    EXPECT_EQ(data.HasShieldStatus(), c.activeOnNextTick);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShieldRefreshTest,
                         ::testing::Values(RefreshCase{"ZeroCooldownTriggersNow", 5.0f, 1.5f, 0.0f, 0.0f, true},
                                           RefreshCase{"LowerCooldownLowersRemaining", 9.0f, 3.0f, 8.0f, 8.0f, false},
                                           RefreshCase{"HigherCooldownKeepsRemaining", 5.0f, 3.0f, 12.0f, 5.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StatusesDataTest, ZeroCooldownRefreshActivatesForTheBaseDurationNotTheNewOne) {
    StatusesData data;
    data.Add(EStatusType::Shield, 3.0f, 10.0f);
    TickFor(data, 5.0f);

    // After 5 s the shield has spent 3 s active and 2 s cooling. The zero cooldown lets the next
    // update activate it, but for the original 3 s and not the 1.5 s given here.
    data.Add(EStatusType::Shield, 1.5f, 0.0f);
    data.UpdateStatuses(0.25f);

    EXPECT_FLOAT_EQ(data.Statuses()[0]->DurationRemaining(), 3.0f);
}

TEST(StatusesDataTest, CooldownWithinToleranceKeepsTheBaseCooldown) {
    StatusesData data;
    data.Add(EStatusType::Shield, 3.0f, 10.0f);
    TickFor(data, 3.0f);
    TickFor(data, 2.0f);  // exactly 8 s of cooldown left
    ASSERT_FLOAT_EQ(data.Statuses()[0]->CooldownRemaining(), 8.0f);

    // The new cooldown equals the 8 s remaining, so it must not be taken as a new base. Had it
    // been, the deactivation after 8 + 3 more seconds would start a cooldown of 8 instead of 10.
    data.Add(EStatusType::Shield, 3.0f, 8.0f);
    TickFor(data, 8.0f);   // back to active
    TickFor(data, 3.0f);   // deactivates: the cooldown restarts from the base

    EXPECT_FLOAT_EQ(data.Statuses()[0]->CooldownRemaining(), 10.0f);
}

TEST(StatusesDataTest, ZeroCooldownRefreshOnAnActiveShieldChangesNothingVisible) {
    StatusesData data;
    data.Add(EStatusType::Shield, 3.0f, 10.0f);
    TickFor(data, 1.0f);

    // An active renewable shield ignores both values: it keeps its 2 s although 1.5 is shorter,
    // and the cooldown that follows is still the full 10 s.
    data.Add(EStatusType::Shield, 1.5f, 0.0f);

    EXPECT_FLOAT_EQ(data.Statuses()[0]->DurationRemaining(), 2.0f);
    TickFor(data, 2.0f);
    EXPECT_FALSE(data.HasShieldStatus());
    EXPECT_FLOAT_EQ(data.Statuses()[0]->CooldownRemaining(), 10.0f);
}

TEST(StatusesDataTest, RefreshOfAShorterNonRenewableStatusCutsItsRemainingTime) {
    StatusesData data;
    data.Add(EStatusType::Frozen, 4.0f, 0.0f);
    // Without a cooldown the shorter duration does win, cutting 4 s to 1 s. Together with the
    // second-freeze test this shows that a refresh shortens such a status but does not extend it.
    data.Add(EStatusType::Frozen, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(data.Statuses()[0]->DurationRemaining(), 1.0f);
}

TEST(StatusesDataTest, KindsAreKeptApart) {
    StatusesData data;
    data.Add(EStatusType::Frozen, 1.0f, 0.0f);
    data.Add(EStatusType::Shield, 2.0f, 0.0f);
    EXPECT_EQ(data.Statuses().size(), 2u);
    TickFor(data, 1.0f);
    EXPECT_FALSE(data.HasFrozenStatus());
    EXPECT_TRUE(data.HasShieldStatus());
    EXPECT_EQ(data.Statuses().size(), 1u);
}

TEST(StatusesDataTest, ListenerRemovingTheStatusOnDeactivationIsSafe) {
    StatusesData data;
    data.Add(EStatusType::Shield, 1.0f, 5.0f);
    Status& shield = *data.Statuses()[0];
    // The 5 s cooldown would normally keep this shield in the list, so an empty list proves the
    // listener's removal took effect. The removal happens while UpdateStatuses is still running,
    // so the update has to tolerate its list changing and the status going away under it.
    shield.OnDeactivated.Add(Engine::Delegate<>::FromFunctor(&data, [&] { data.Remove(shield); }));

    data.UpdateStatuses(1.0f);

    EXPECT_TRUE(data.Statuses().empty());
}

TEST(StatusTest, InactiveWithNegativeCooldownStaysInactive) {
    // A zero-length period: the activation overshoots the cooldown below zero and leaves the status
    // inactive, after which it never counts down again.
    Status stuck(EStatusType::Shield, 0.0f, 2.0f);
    int activations = 0;
    stuck.OnActivated.Add(Engine::Delegate<>::FromFunctor(&stuck, [&] { activations += 1; }));

    // The 2.5 s step exceeds the 2 s cooldown. The activation event fires once, yet a zero
    // duration leaves nothing to be active for.
    stuck.Tick(2.5f);
    ASSERT_EQ(activations, 1);
    ASSERT_FALSE(stuck.IsActive());
    ASSERT_LT(stuck.CooldownRemaining(), 0.0f);

    for (int i = 0; i < 10; ++i) stuck.Tick(1.0f);
    EXPECT_FALSE(stuck.IsActive());
    EXPECT_EQ(activations, 1);
}

TEST(StatusTest, NewStatusWithPositiveDurationIsActiveWithoutAnActivationEvent) {
    Status status(EStatusType::Frozen, 2.0f);
    int activations = 0;
    status.OnActivated.Add(Engine::Delegate<>::FromFunctor(&status, [&] { activations += 1; }));
    EXPECT_TRUE(status.IsActive());
    EXPECT_FALSE(status.IsRenewable());
    status.Tick(0.5f);
    EXPECT_EQ(activations, 0);
}

}  // namespace
