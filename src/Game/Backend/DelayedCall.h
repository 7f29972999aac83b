#pragma once

#include <functional>
#include <utility>

namespace Game {

// A handle to one pending delayed call. Cancel is safe at any time: after the call ran, after an
// earlier Cancel, or on a handle that never held a call.
class DelayedCall {
public:
    DelayedCall() = default;
    explicit DelayedCall(std::function<void()> cancel) : _cancel(std::move(cancel)) {}

    void Cancel() {
        if (!_cancel) return;
        auto cancel = std::move(_cancel);
        _cancel = nullptr;
        cancel();
    }

private:
    std::function<void()> _cancel;
};

}  // namespace Game
