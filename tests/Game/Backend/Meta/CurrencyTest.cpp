/*
 * Exercises a gold balance backed by a save store: loading at creation, changing, spending and
 * comparing. Each successful change must reach durable storage and be announced with the new
 * total, whereas a refused removal must leave balance, store and listeners untouched. The fixture
 * collects announced totals in a vector so tests can check both their values and their number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game/Backend/Meta/Entities/Currency.h"
#include "Game/Support/FakeSaveStore.h"

namespace {

using Game::Currency;

class CurrencyTest : public ::testing::Test {
protected:
    void Record(Currency& gold) {
        gold.OnChange().Add(Engine::Delegate<int>::FromFunctor(this, [this](int v) { events.push_back(v); }));
    }
    GameTest::FakeSaveStore store;
    std::vector<int> events;
};

TEST_F(CurrencyTest, FreshInstallStartsAtZeroAndStoredGoldIsLoadedAtCreation) {
    EXPECT_EQ(Currency(store).Amount(), 0);
    store.SetInt("CurrencyAmount", 340);
    EXPECT_EQ(Currency(store).Amount(), 340);
}

TEST_F(CurrencyTest, EveryChangeIsSavedDurablyAndAnnounced) {
    Currency gold(store);
    Record(gold);
    struct Step {
        void (*change)(Currency&);
        int expected;
    };
    // The steps build on one another: 0 + 120 = 120, then 120 - 200 = -80, then ChangeValue
    // replaces the total with 15, and removing 5 leaves 10.
    const Step steps[] = {
        {[](Currency& g) { g.AddAmount(120); }, 120},
        {[](Currency& g) { g.AddAmount(-200); }, -80},  // unbounded on purpose
        {[](Currency& g) { g.ChangeValue(15); }, 15},
        {[](Currency& g) { g.TryRemoveAmount(5); }, 10},
    };
    for (const auto& step : steps) {
        step.change(gold);
        // Flushed with each change: a crash right after it keeps the new amount.
        EXPECT_EQ(store.Durable("CurrencyAmount", -1), step.expected);
    }
    EXPECT_EQ(events, (std::vector<int>{120, -80, 15, 10}));
}

TEST_F(CurrencyTest, TryRemoveAmountNeverGoesBelowZero) {
    struct Case {
        int amount;
        int remove;
        bool removed;
        int left;
    };
    const Case cases[] = {{50, 50, true, 0}, {50, 51, false, 50}, {50, 20, true, 30}, {0, 0, true, 0}};
    for (const auto& c : cases) {
        store.SetInt("CurrencyAmount", c.amount);
        // A new object per case is needed because the stored amount is read at creation.
        Currency gold(store);
        events.clear();
        Record(gold);
        EXPECT_EQ(gold.TryRemoveAmount(c.remove), c.removed) << c.amount << " - " << c.remove;
        EXPECT_EQ(gold.Amount(), c.left);
        EXPECT_EQ(store.GetInt("CurrencyAmount", -1), c.left);
        // Removing 51 from 50 is refused without an event, while removing 0 from 0 succeeds and
        // still announces once.
        EXPECT_EQ(events.size(), c.removed ? 1u : 0u);
    }
}

TEST_F(CurrencyTest, HasEnoughAmountIncludesTheExactAmount) {
    store.SetInt("CurrencyAmount", 10);
    Currency gold(store);
    EXPECT_TRUE(gold.HasEnoughAmount(10));
    EXPECT_FALSE(gold.HasEnoughAmount(11));
    EXPECT_TRUE(gold.HasEnoughAmount(-5));
}

}  // namespace
