/*
 * Drives a coroutine from one wait to the next. Awaiting a wait records its kind and data in the
 * promise and suspends; Advance then checks that record once per call and resumes the coroutine
 * when the wait is over. An awaited routine is stored as a child of the promise and is advanced in
 * place of its parent until it ends.
 */
#include "Engine/Core/Routine.h"

namespace Engine {

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& nested) {
    child = std::make_unique<Routine>(std::move(nested));
    child->Start();
    if (child->Done()) {
        child.reset();
        // A child that ended without waiting makes the awaiter ready, so the parent carries on
        // without suspending.
        return ChildAwaiter{true};
    }
    wait = WaitKind::None;
    return ChildAwaiter{false};
}

void Routine::Start() {
    if (_handle && !_handle.done()) _handle.resume();
}

bool Routine::Advance(float deltaTime, float unscaledDeltaTime) {
    if (Done()) return false;
    promise_type& p = _handle.promise();
    if (p.child) {
        if (p.child->Advance(deltaTime, unscaledDeltaTime)) return true;
        // The child has just ended, so the parent resumes in this same call and loses no frame.
        p.child.reset();
    } else {
        switch (p.wait) {
            case WaitKind::None:
            case WaitKind::Frame:
                break;
            case WaitKind::ScaledSeconds:
                // A wait of 0.05 s at 0.02 s per frame leaves 0.03, then 0.01, then -0.01, and
                // resumes on the third call. The overshoot is not carried into the next wait.
                p.remaining -= deltaTime;
                if (p.remaining > 0.0) return true;
                break;
            case WaitKind::RealSeconds:
                p.remaining -= unscaledDeltaTime;
                if (p.remaining > 0.0) return true;
                break;
            case WaitKind::While:
                if (p.condition && p.condition()) return true;
                break;
            case WaitKind::Until:
                if (p.condition && !p.condition()) return true;
                break;
        }
    }
    // Clear the old wait before resuming, because the resumed code records its next wait in these
    // same fields.
    p.wait = WaitKind::None;
    p.condition = nullptr;
    _handle.resume();
    return !_handle.done();
}

}  // namespace Engine
