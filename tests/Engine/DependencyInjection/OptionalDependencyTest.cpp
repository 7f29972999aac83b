/*
 * Checks that optional dependencies are looked up through the parent container too, and that one
 * bound nowhere arrives as null instead of failing the build.
 */
#include <gtest/gtest.h>

#include "Engine/DependencyInjection/Container.h"

namespace {

struct Clock {
    int now = 7;
};
struct Missing {};

// Takes a clock if the scope has one, and works without the other service.
struct Watcher {
    Clock* clock = nullptr;
    // Starts as true, so the false expected below can only come from Construct having run with an
    // empty optional.
    bool sawMissing = true;
    void Construct(Engine::Optional<Clock> c, Engine::Optional<Missing> m) {
        clock = c.Get();
        sawMissing = static_cast<bool>(m);
    }
};

TEST(OptionalDependencyTest, AnOptionalServiceIsGivenWhenBoundAndNullOtherwise) {
    Engine::Container parent(nullptr, nullptr);
    parent.Bind<Clock>();
    Engine::Container child(&parent, nullptr);
    child.Bind<Watcher>();
    parent.Build();
    child.Build();
    Watcher& watcher = child.Resolve<Watcher>();
    ASSERT_NE(watcher.clock, nullptr);
    EXPECT_EQ(watcher.clock->now, 7);
    EXPECT_FALSE(watcher.sawMissing) << "an unbound optional service does not fail the scope";
}

}  // namespace
