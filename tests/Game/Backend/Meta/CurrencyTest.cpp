#include <gtest/gtest.h>

#include <vector>

#include "Game/Backend/Meta/Entities/Currency.h"
#include "Game/Support/PrefsScope.h"

namespace {

using Game::Currency;

class CurrencyTest : public ::testing::Test {
protected:
    void Record(Currency& gold) {
        gold.OnChange().Add(Engine::Delegate<int>::FromFunctor(this, [this](int v) { events.push_back(v); }));
    }
    GameTest::PrefsScope prefs;
    std::vector<int> events;
};

TEST_F(CurrencyTest, FreshInstallStartsAtZeroAndStoredGoldIsLoadedAtCreation) {
    EXPECT_EQ(Currency().Amount(), 0);
    prefs.store.SetInt("CurrencyAmount", 340);
    EXPECT_EQ(Currency().Amount(), 340);
}

TEST_F(CurrencyTest, EveryChangeIsSavedAndAnnounced) {
    Currency gold;
    Record(gold);
    gold.AddAmount(120);
    gold.AddAmount(-200);  // unbounded on purpose
    gold.ChangeValue(15);
    EXPECT_EQ(events, (std::vector<int>{120, -80, 15}));
    EXPECT_EQ(prefs.store.GetInt("CurrencyAmount", -1), 15);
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
        prefs.store.SetInt("CurrencyAmount", c.amount);
        Currency gold;
        events.clear();
        Record(gold);
        EXPECT_EQ(gold.TryRemoveAmount(c.remove), c.removed) << c.amount << " - " << c.remove;
        EXPECT_EQ(gold.Amount(), c.left);
        EXPECT_EQ(prefs.store.GetInt("CurrencyAmount", -1), c.left);
        EXPECT_EQ(events.size(), c.removed ? 1u : 0u);
    }
}

TEST_F(CurrencyTest, HasEnoughAmountIncludesTheExactAmount) {
    prefs.store.SetInt("CurrencyAmount", 10);
    Currency gold;
    EXPECT_TRUE(gold.HasEnoughAmount(10));
    EXPECT_FALSE(gold.HasEnoughAmount(11));
    EXPECT_TRUE(gold.HasEnoughAmount(-5));
}

}  // namespace
