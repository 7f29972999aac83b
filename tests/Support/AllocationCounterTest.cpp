/*
 * Tests the counter against allocations whose number is known, then against pausing and nesting.
 * Each table row runs a small function under a fresh counter and compares the count. The pointers
 * pass through g_sink, which is written but never read, so it does not matter that they dangle
 * afterwards.
 */
#include "Support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TestSupport {
namespace {

// Keeps an allocation observable so the compiler cannot drop the new and delete pair.
void* volatile g_sink = nullptr;
template <class T>
void Keep(const T& p) {
    g_sink = static_cast<void*>(&*p);
}

// The allocation tests trust this counter, so it must see each form of allocation exactly once.
TEST(AllocationCounterTest, CountsEachFormOfNewOnce) {
    ASSERT_TRUE(AllocationCountingInstalled());
    struct alignas(64) Wide {
        char bytes[64];
    };
    struct Case {
        const char* name;
        // A plain function pointer, so calling a case allocates nothing by itself.
        void (*allocate)();
        std::int64_t expected;
    };
    const Case cases[] = {
        {"nothing", [] {}, 0},
        {"a unique_ptr", [] { auto p = std::make_unique<int>(1); Keep(p); }, 1},
        {"an array", [] { std::unique_ptr<int[]> p(new int[8]); g_sink = p.get(); }, 1},
        {"an over-aligned object", [] { auto p = std::make_unique<Wide>(); Keep(p); }, 1},
        {"a nothrow new", [] { int* p = new (std::nothrow) int(2); g_sink = p; delete p; }, 1},
        {"a vector grown twice", [] {
             std::vector<int> v;
             v.reserve(1);
             // The block for 1 element cannot hold 100, so a second one is taken; freeing the
             // first subtracts nothing, hence 2.
             v.reserve(100);
             g_sink = v.data();
         }, 2},
        {"a long string", [] { std::string s(200, 'x'); g_sink = s.data(); }, 1},
    };
    for (const Case& c : cases) {
        // Set up before the counter exists, so memory taken for the trace is not counted.
        SCOPED_TRACE(c.name);
        AllocationCounter counter;
        c.allocate();
        EXPECT_EQ(counter.Count(), c.expected);
    }
}

TEST(AllocationCounterTest, PausedAndNestedCountersKeepTheirOwnCounts) {
    AllocationCounter outer;
    auto a = std::make_unique<int>(1);
    {
        AllocationCounter inner;
        auto b = std::make_unique<int>(2);
        EXPECT_EQ(inner.Count(), 1);
    }
    outer.Pause();
    auto c = std::make_unique<int>(3);
    outer.Resume();
    // The outer count: a makes 1, b goes to inner, c falls in the pause, d makes 2.
    auto d = std::make_unique<int>(4);
    EXPECT_EQ(outer.Count(), 2) << "the inner counter's and the paused allocation are not the outer's";
}

}  // namespace
}  // namespace TestSupport
