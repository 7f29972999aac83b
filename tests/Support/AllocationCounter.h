#pragma once

#include <cstdint>

namespace TestSupport {

// Counts the heap allocations (every form of operator new) made on this thread while it is alive.
// The test runner replaces the global operator new for this; outside a counter the replacement only
// forwards to malloc. Under AddressSanitizer the replacement still wins over the sanitizer's own and
// the memory still comes from the sanitizer's malloc, so its checks stay on (only new/delete
// mismatches go unseen).
//
// With LB_TRACE_ALLOCATIONS=1 in the environment each counted allocation prints its call stack to
// stderr, to find the code behind an unexpected one.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::int64_t Count() const { return _count; }
    // Stops and restarts counting (for a test's own bookkeeping between frames).
    void Pause();
    void Resume();

private:
    std::int64_t _count = 0;
    AllocationCounter* _outer = nullptr;
    bool _paused = false;
};

// True when this binary's operator new is the counting one (a check that the counter can work).
bool AllocationCountingInstalled();

}  // namespace TestSupport
