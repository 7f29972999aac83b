/*
 * Checks the rules of Event: handlers run in subscription order, duplicates count separately, and
 * a handler is identified by its object together with its method. Recorders write their names to a
 * log, which makes the order of calls visible. Further tests change the subscriptions during a
 * firing, count allocations over repeated subscribing, and destroy a receiver that is still
 * subscribed.
 */
#include "Engine/Events/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support/AllocationCounter.h"

namespace {

struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void Handle() { log->push_back(name); }
    // A second method on the same type, so tests can change the operation while the object stays
    // the same.
    void Other() { log->push_back(name + ".other"); }
};

TEST(Event, FiresInSubscriptionOrderAndTwiceWhenAddedTwice) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    Engine::Event<> e;
    e.Add<&Recorder::Handle>(&a);
    e.Add<&Recorder::Handle>(&b);
    e.Add<&Recorder::Handle>(&a);
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
}

TEST(Event, RemoveWithFreshDelegateTakesMostRecentOccurrence) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    Engine::Event<> e;
    e.Add<&Recorder::Handle>(&a);
    e.Add<&Recorder::Handle>(&b);
    e.Add<&Recorder::Handle>(&a);
    // This delegate is built anew, so it can match only by value. Taking the last "a" leaves a, b;
    // taking the first would have left b, a.
    e.Remove(Engine::Delegate<>::From<&Recorder::Handle>(&a));
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(Event, IdentityIsObjectAndOperation) {
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    Engine::Event<> e;
    e.Add<&Recorder::Handle>(&a);
    e.Remove<&Recorder::Other>(&a);  // same object, other operation: not removed
    Recorder a2{&log, "a2"};
    e.Remove<&Recorder::Handle>(&a2);  // same operation, other object: not removed
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    e.Remove<&Recorder::Handle>(&a);
    e.Remove<&Recorder::Handle>(&a);  // absent: nothing happens
    log.clear();
    e.Invoke();
    EXPECT_TRUE(log.empty());
}

struct Unsubscriber {
    Engine::Event<>* event;
    Recorder* victim;
    std::vector<std::string>* log;
    void Handle() {
        log->push_back("unsub");
        // Both changes are made while the event is calling this handler, with the victim's turn
        // still to come.
        event->Remove<&Recorder::Handle>(victim);
        event->Add<&Recorder::Other>(victim);
    }
};

TEST(Event, ChangesDuringFiringTakeEffectNextFiring) {
    std::vector<std::string> log;
    Recorder v{&log, "v"};
    Engine::Event<> e;
    Unsubscriber u{&e, &v, &log};
    e.Add<&Unsubscriber::Handle>(&u);
    e.Add<&Recorder::Handle>(&v);
    e.Invoke();
    // The firing keeps to the handlers it started with: the removed one still runs, and the added
    // one does not.
    EXPECT_EQ(log, (std::vector<std::string>{"unsub", "v"}));
    log.clear();
    // Without this the second firing would change the subscriptions again.
    e.Remove<&Unsubscriber::Handle>(&u);
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"v.other"}));
}

// A pooled object subscribes when it comes out and unsubscribes when it goes back, all run long:
// outside a firing that reuses the event's list, so it allocates nothing once the list has grown.
TEST(Event, SubscribingAgainOutsideAFiringAllocatesNothing) {
    ASSERT_TRUE(TestSupport::AllocationCountingInstalled());
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    Engine::Event<> e;
    // Grows the list to two entries before counting starts, the most that the loop below ever
    // needs.
    e.Add<&Recorder::Handle>(&a);
    e.Add<&Recorder::Handle>(&b);
    e.Remove<&Recorder::Handle>(&b);
    e.Remove<&Recorder::Handle>(&a);
    // The loop adds one note per round, 100 in all, so this reserve covers it.
    log.reserve(256);  // the recorder's own notes are not the event's
    TestSupport::AllocationCounter allocations;
    for (int i = 0; i < 100; ++i) {
        e.Add<&Recorder::Handle>(&a);
        e.Add<&Recorder::Handle>(&b);
        e.Remove<&Recorder::Handle>(&a);
        e.Invoke();
        e.Remove<&Recorder::Handle>(&b);
    }
    // Subscribed in the opposite order from before, to show that a reused list follows the newest
    // order and not the old places.
    e.Add<&Recorder::Handle>(&b);
    e.Add<&Recorder::Handle>(&a);
    EXPECT_EQ(allocations.Count(), 0);
    allocations.Pause();
    log.clear();
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(e.Count(), 2);
}

TEST(Event, ArgumentsReachEveryHandler) {
    Engine::Event<float> e;
    float sum = 0.0f;
    int owner = 0;
    // Both functors share one owner and are still kept as two handlers: 2 + 10 * 2 = 22.
    e.Add(Engine::Delegate<float>::FromFunctor(&owner, [&](float v) { sum += v; }));
    e.Add(Engine::Delegate<float>::FromFunctor(&owner, [&](float v) { sum += 10 * v; }));
    e.Invoke(2.0f);
    EXPECT_FLOAT_EQ(sum, 22.0f);
}

// Deriving from ObjectBase is what lets the event notice that a receiver is gone.
struct Tracked : Engine::ObjectBase {
    int calls = 0;
    void Handle() { ++calls; }
};

TEST(Event, DestroyedTrackedReceiversAreSkipped) {
    Engine::Event<> e;
    auto t = std::make_unique<Tracked>();
    Tracked survivor;
    e.Add<&Tracked::Handle>(t.get());
    e.Add<&Tracked::Handle>(&survivor);
    // Destroyed while still subscribed; its entry stays in front of the survivor's, so the firing
    // has to get past it.
    t.reset();
    e.Invoke();  // would touch freed memory without the guard (ASan)
    EXPECT_EQ(survivor.calls, 1);
}

}  // namespace
