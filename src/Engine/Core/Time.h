#pragma once

#include <cstdint>

namespace Engine {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    std::int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

// The engine clock. The runtime advances it once per frame; every reader sees the same values for the
// whole frame. Inside a fixed step, DeltaTime() is the fixed step.
class Time {
public:
    using State = TimeState;

    static float DeltaTime() { return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime; }
    static float UnscaledDeltaTime() { return S().unscaledDeltaTime; }
    static float TimeScale() { return S().timeScale; }
    static void SetTimeScale(float scale) { S().timeScale = scale < 0.0f ? 0.0f : scale; }
    static float FixedDeltaTime() { return S().fixedDeltaTime; }
    static void SetFixedDeltaTime(float step) { S().fixedDeltaTime = step < 0.0f ? 0.0f : step; }
    static float MaximumDeltaTime() { return S().maximumDeltaTime; }
    static void SetMaximumDeltaTime(float cap) { S().maximumDeltaTime = cap; }
    // Scaled seconds since start-up.
    static double TimeSinceStart() { return S().time; }
    static double UnscaledTimeSinceStart() { return S().unscaledTime; }
    static std::int64_t FrameCount() { return S().frameCount; }
    // -1 means "as fast as the back end allows".
    static int TargetFrameRate() { return S().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
    static bool InFixedStep() { return S().inFixedStep; }

    static State& S() { return _state; }
    static void Reset() { _state = State{}; }

private:
    static inline State _state{};
};

}  // namespace Engine
