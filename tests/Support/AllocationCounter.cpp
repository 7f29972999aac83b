/*
 * Replaces the global operator new and delete so that allocations can be counted per thread. Every
 * allocating form reaches Note, which adds one through t_count; the memory then comes from malloc
 * or posix_memalign, both of which free can release. t_counter is the thread's innermost living
 * counter, and t_count points at its number or is null when nothing is to be counted. Counters
 * chain through _outer, so they must be destroyed in reverse order of creation, on the thread that
 * made them.
 */
#include "Support/AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define LB_COUNTER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LB_COUNTER_ASAN 1
#endif
#endif

#ifdef LB_COUNTER_ASAN
extern "C" void __sanitizer_print_stack_trace();
#endif

namespace TestSupport {
namespace {

thread_local AllocationCounter* t_counter = nullptr;
thread_local std::int64_t* t_count = nullptr;
thread_local bool t_inTrace = false;
bool g_installedSeen = false;

bool TraceWanted() {
    // Read once per process, so changing the variable after the first counted allocation has no
    // effect. Only the first character matters.
    static const bool wanted = [] {
        const char* v = std::getenv("LB_TRACE_ALLOCATIONS");
        return v && v[0] == '1';
    }();
    return wanted;
}

void Trace(std::size_t size) {
    // Printing may allocate itself; those allocations are neither counted nor traced.
    t_inTrace = true;
    std::int64_t* count = t_count;
    t_count = nullptr;
    std::fprintf(stderr, "[alloc] %zu bytes\n", size);
#ifdef LB_COUNTER_ASAN
    __sanitizer_print_stack_trace();
#else
    void* frames[32];
    const int n = backtrace(frames, 32);
    // Writes straight to the descriptor, without the malloc that backtrace_symbols would need for
    // its result.
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
#endif
    t_count = count;
    t_inTrace = false;
}

void Note(std::size_t size) {
    g_installedSeen = true;
    if (!t_count || t_inTrace) return;
    ++*t_count;
    if (TraceWanted()) Trace(size);
}

void* Allocate(std::size_t size) {
    // Noted before the attempt, so a request for 0 bytes counts, and so does one that then fails.
    Note(size);
    // malloc(0) may return null, which the check below would take for lack of memory.
    if (size == 0) size = 1;
    void* p = std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Note(size);
    if (size == 0) size = 1;
    void* p = nullptr;
    if (posix_memalign(&p, static_cast<std::size_t>(align), size) != 0) throw std::bad_alloc();
    return p;
}

}  // namespace

AllocationCounter::AllocationCounter() : _outer(t_counter) {
    t_counter = this;
    t_count = &_count;
}

AllocationCounter::~AllocationCounter() {
    t_counter = _outer;
    // An outer counter that was paused must stay paused when the inner one ends, so its number is
    // hooked up again only if it is running.
    t_count = _outer && !_outer->_paused ? &_outer->_count : nullptr;
}

void AllocationCounter::Pause() {
    _paused = true;
    // While an inner counter is alive only the flag changes; the inner destructor acts on it
    // later.
    if (t_counter == this) t_count = nullptr;
}

void AllocationCounter::Resume() {
    _paused = false;
    if (t_counter == this) t_count = &_count;
}

bool AllocationCountingInstalled() {
    // The probe below is an ordinary allocation, so a counter running on this thread counts it
    // too.
    g_installedSeen = false;
    // Called directly: a new-expression paired with its delete may be optimised away.
    void* p = ::operator new(1);
    ::operator delete(p);
    return g_installedSeen;
}

}  // namespace TestSupport

// The replacements. Every allocating form goes through Allocate, every freeing form through free.
void* operator new(std::size_t size) { return TestSupport::Allocate(size); }
void* operator new[](std::size_t size) { return TestSupport::Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // An exception leaving a noexcept function would end the program, so a failure is turned into
    // null here.
    try {
        return TestSupport::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align) { return TestSupport::AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return TestSupport::AllocateAligned(size, align); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return TestSupport::AllocateAligned(size, align);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t& tag) noexcept {
    return operator new(size, align, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
