#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Application/Backend.h"

namespace Engine {

class Runtime;

struct ApplicationOptions {
    // Stop after this many frames, or this many seconds of unscaled time (the simulated clock in a
    // headless or fixed-clock run, so a paused game still stops); otherwise run until quit.
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    // A headless run advances the clock by exactly 1 / fixedFrameRate seconds per frame, and a
    // number of seconds is a whole number of such frames.
    int fixedFrameRate = 60;
    // A windowed run on the same fixed clock as a headless one, whatever the wall clock says: with
    // the same seed and input it draws the same frames (screenshots that can be compared).
    bool fixedClock = false;
    // Written after the last frame when set.
    std::string screenshotPath;
    // Off: a windowed run never sleeps to meet Time::TargetFrameRate (to measure the frame rate).
    bool framePacing = true;
};

// The main loop: poll input, step the runtime, present; until quit or a stop condition.
class Application {
public:
    // Returns the process exit status.
    static int Run(Runtime& runtime, Backend& backend, const ApplicationOptions& options);
};

}  // namespace Engine
