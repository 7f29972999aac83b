#pragma once

#include <functional>

#include "Game/Backend/DelayedCall.h"

namespace Engine {
class ObjectBase;
}

namespace Game {

// Calls made later, on real (unscaled) time: they run while the game is paused or slowed.
class IDelayedCalls {
public:
    virtual ~IDelayedCalls() = default;
    // Runs `callback` once, `seconds` of real time from now, unless the handle cancels it first or
    // `owner` has been destroyed by then.
    virtual DelayedCall CallAfterUnscaled(const Engine::ObjectBase& owner, float seconds,
                                          std::function<void()> callback) = 0;
};

}  // namespace Game
