#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

// What a routine waits for between two of its steps.
struct WaitSeconds {
    float seconds;
};
struct WaitSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitWhile {
    std::function<bool()> condition;
};
struct WaitUntil {
    std::function<bool()> condition;
};

// A waiting routine: a coroutine owned by a component and advanced by the runtime once per frame,
// after the every-frame calls. Write it as a function returning Routine that uses co_await on the
// waits above (or on another Routine, to run it to its end first).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, ScaledSeconds, RealSeconds, Frame, While, Until };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double remaining = 0.0;
        std::function<bool()> condition;
        std::unique_ptr<Routine> child;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(WaitSeconds w) {
            wait = WaitKind::ScaledSeconds;
            remaining = w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitSecondsRealtime w) {
            wait = WaitKind::RealSeconds;
            remaining = w.seconds;
            return {};
        }
        std::suspend_always await_transform(NextFrame) {
            wait = WaitKind::Frame;
            return {};
        }
        std::suspend_always await_transform(WaitWhile w) {
            wait = WaitKind::While;
            condition = std::move(w.condition);
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            wait = WaitKind::Until;
            condition = std::move(w.condition);
            return {};
        }
        // Runs a nested routine to its end; it starts at once, like a routine that is started.
        struct ChildAwaiter {
            bool done;
            bool await_ready() const noexcept { return done; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine&& nested);
    };

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }

    // Runs the routine up to its first wait.
    void Start();
    // Advances by one frame with the frame's scaled and unscaled times; false once it has ended.
    bool Advance(float deltaTime, float unscaledDeltaTime);

private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle{};
};

}  // namespace Engine
