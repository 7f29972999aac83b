/*
 * Checks the order in which Initializer raises its events and the draws that
 * IListExtension::Shuffle makes. Subscribers write to one shared log, so comparing the whole log
 * shows both the order of the calls and that there were no extra ones. For the shuffle, the
 * fixture installs a random source that hands out scripted numbers and records the ranges asked
 * for, which makes each result exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Game/Utilities/DependencyInjection/IListExtension.h"
#include "Game/Utilities/Initializer.h"

namespace {

struct Subscriber {
    std::vector<std::string>* log;
    std::string name;
    Game::Initializer* hub = nullptr;
    void Prepare() { log->push_back(name + ":prepare"); }
    void Initialized() { log->push_back(name + ":initialized"); }
    void Started() { log->push_back(name + ":started"); }
    // Follows the convention: a start handler that unsubscribes itself.
    void StartOnce() {
        // hub must be set for this handler; the others never read it. It removes itself during its
        // own call, before it writes to the log.
        hub->OnGameplayStarted().Remove<&Subscriber::StartOnce>(this);
        log->push_back(name + ":startOnce");
    }
};

TEST(Initializer, EveryPrepareHandlerReturnsBeforeTheFirstInitializedHandler) {
    Game::Initializer hub;  // plain use: no scene needed for the hub's events
    std::vector<std::string> log;
    Subscriber a{&log, "a"}, b{&log, "b"};
    hub.InitializeGameplay();  // no subscribers: nothing happens
    // Initialized is added before either Prepare, so the expected log can only come from the hub's
    // order, not from the order of subscription.
    hub.OnGameInitialized().Add<&Subscriber::Initialized>(&a);
    hub.OnPrepareInitialize().Add<&Subscriber::Prepare>(&a);
    hub.OnPrepareInitialize().Add<&Subscriber::Prepare>(&b);
    hub.InitializeGameplay();
    EXPECT_EQ(log, (std::vector<std::string>{"a:prepare", "b:prepare", "a:initialized"}));
}

TEST(Initializer, SecondStartCallsOnlyHandlersStillSubscribed) {
    Game::Initializer hub;
    std::vector<std::string> log;
    Subscriber flow{&log, "flow", &hub}, once{&log, "view", &hub};
    hub.OnGameplayStarted().Add<&Subscriber::Started>(&flow);
    hub.OnGameplayStarted().Add<&Subscriber::StartOnce>(&once);
    hub.StartGameplay();
    hub.StartGameplay();
    EXPECT_EQ(log, (std::vector<std::string>{"flow:started", "view:startOnce", "flow:started"}));
}

class ScriptedRandom : public Engine::Random::Source {
public:
    std::vector<int> values;
    std::vector<std::pair<int, int>> calls;
    int Range(int minInclusive, int maxExclusive) override {
        calls.emplace_back(minInclusive, maxExclusive);
        // Once the script runs out the lowest allowed value comes back; for a shuffle step that
        // draws from i to n this means j = i, so nothing moves.
        int v = values.empty() ? minInclusive : values.front();
        if (!values.empty()) values.erase(values.begin());
        return v;
    }
    float Range(float min, float) override { return min; }
};

class ShuffleTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Random::SetSource(&random); }
    // random is a member of the fixture, so its address must be withdrawn before the fixture is
    // destroyed.
    void TearDown() override { Engine::Random::SetSource(nullptr); }
    ScriptedRandom random;
};

TEST_F(ShuffleTest, ShortListsDrawNothing) {
    std::vector<int> empty, one{5};
    Game::IListExtension::Shuffle(empty);
    Game::IListExtension::Shuffle(one);
    EXPECT_TRUE(random.calls.empty());
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST_F(ShuffleTest, TwoElementsDrawOnceFromZeroOrOne) {
    struct Case {
        int draw;
        std::vector<int> expected;
    };
    for (const Case& c : {Case{0, {1, 2}}, Case{1, {2, 1}}}) {
        // Both cases share the fixture's source; without this the second case would find 2
        // recorded calls.
        random.calls.clear();
        random.values = {c.draw};
        std::vector<int> list{1, 2};
        Game::IListExtension::Shuffle(list);
        EXPECT_EQ(list, c.expected);
        ASSERT_EQ(random.calls.size(), 1u);
        EXPECT_EQ(random.calls[0], std::make_pair(0, 2));
    }
}

TEST_F(ShuffleTest, DrawsFromIToNForEachStep) {
    // Four elements take three draws, as the last place has nothing left to choose from, so the
    // fourth value stays unused.
    random.values = {2, 2, 3, 3};
    std::vector<char> list{'a', 'b', 'c', 'd'};
    Game::IListExtension::Shuffle(list);
    EXPECT_EQ(random.calls, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}}));
    // i=0,j=2: c b a d; i=1,j=2: c a b d; i=2,j=3: c a d b
    EXPECT_EQ(list, (std::vector<char>{'c', 'a', 'd', 'b'}));
}

}  // namespace
