#include "Engine/Application/Application.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

namespace Engine {

namespace {

// The frames a headless run needs to cover `seconds`: counted, not summed from float steps, which
// drift a frame off over long runs. A product within rounding of a whole number is that number.
std::int64_t FramesFor(double seconds, int frameRate) {
    const double exact = seconds * frameRate;
    const double nearest = std::round(exact);
    const double whole =
        std::abs(exact - nearest) <= 1e-9 * std::max(1.0, exact) ? nearest : std::ceil(exact);
    return static_cast<std::int64_t>(whole);
}

}  // namespace

int Application::Run(Runtime& runtime, Backend& backend, const ApplicationOptions& options) {
    using Clock = std::chrono::steady_clock;
    const bool headless = backend.IsHeadless();
    const bool fixedClock = headless || options.fixedClock;
    auto last = Clock::now();
    std::int64_t frames = 0;
    double elapsed = 0.0;
    std::optional<std::int64_t> lastFrame = options.frames;
    if (fixedClock && options.seconds) {
        const std::int64_t forSeconds = FramesFor(*options.seconds, options.fixedFrameRate);
        lastFrame = lastFrame ? std::min(*lastFrame, forSeconds) : forSeconds;
    }

    // With a known last frame only that one is read back (or the one whose step asked to quit): a
    // full-screen read-back every frame would slow a screenshot run by a third. Otherwise (no frame
    // limit, or wall-clock seconds that may stop the run first) every frame is kept.
    const bool screenshot = !options.screenshotPath.empty();
    const bool endKnown = lastFrame && (fixedClock || !options.seconds);
    if (screenshot && !endKnown) backend.KeepShownFrames();

    while (!runtime.QuitRequested()) {
        if (lastFrame && frames >= *lastFrame) break;
        if (!fixedClock && options.seconds && elapsed >= *options.seconds) break;

        backend.PollEvents(runtime);
        if (runtime.QuitRequested()) break;

        float dt = 1.0f / static_cast<float>(options.fixedFrameRate);
        if (!headless) {
            const int target = Time::TargetFrameRate();
            // The first frame goes out at once: nothing was shown yet, so there is no pace to keep.
            if (target > 0 && options.framePacing && frames > 0) {
                // Pace ourselves: vsync may be unavailable (software GL).
                const auto frameBudget = std::chrono::duration<double>(1.0 / target);
                const auto next = last + std::chrono::duration_cast<Clock::duration>(frameBudget);
                if (Clock::now() < next) std::this_thread::sleep_until(next);
            }
            const auto now = Clock::now();
            if (!fixedClock) dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        runtime.Step(dt);
        if (screenshot && endKnown) backend.KeepShownFrames(runtime.QuitRequested() || frames + 1 >= *lastFrame);
        backend.Present(runtime);
        ++frames;
        elapsed += Time::UnscaledDeltaTime();
    }

    if (!options.screenshotPath.empty()) {
        if (!backend.SaveScreenshot(options.screenshotPath)) {
            Log::Error("[App] Could not write screenshot {}", options.screenshotPath);
            return 1;
        }
        Log::Info("[App] Screenshot written to {}", options.screenshotPath);
    }
    return 0;
}

}  // namespace Engine
