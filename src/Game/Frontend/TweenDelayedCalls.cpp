#include "Game/Frontend/TweenDelayedCalls.h"

#include <utility>

#include "Engine/Tweening/Tween.h"
#include "Engine/Tweening/TweenHandle.h"

namespace Game {

DelayedCall TweenDelayedCalls::CallAfterUnscaled(const Engine::ObjectBase& owner, float seconds,
                                                 std::function<void()> callback) {
    Engine::TweenHandle handle = Engine::Tween::DelayedCall(owner, seconds, std::move(callback), true);
    // A handle stays safe after its tween died, so a late cancel does nothing.
    return DelayedCall([handle]() mutable { handle.Kill(); });
}

}  // namespace Game
