#pragma once

#include "Engine/Core/Time.h"

namespace GameTest {

// Sets the frame's delta time by hand and restores a clean clock afterwards.
class TimeScope {
public:
    TimeScope() { Engine::Time::Reset(); }
    ~TimeScope() { Engine::Time::Reset(); }
    TimeScope(const TimeScope&) = delete;
    TimeScope& operator=(const TimeScope&) = delete;

    void SetDelta(float dt) {
        Engine::Time::S().deltaTime = dt;
        Engine::Time::S().unscaledDeltaTime = dt;
    }
};

}  // namespace GameTest
