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
    auto last = Clock::now();
    std::int64_t frames = 0;
    double elapsed = 0.0;
    std::optional<std::int64_t> lastFrame = options.frames;
    if (headless && options.seconds) {
        const std::int64_t forSeconds = FramesFor(*options.seconds, options.fixedFrameRate);
        lastFrame = lastFrame ? std::min(*lastFrame, forSeconds) : forSeconds;
    }

    if (!options.screenshotPath.empty()) backend.KeepShownFrames();

    while (!runtime.QuitRequested()) {
        if (lastFrame && frames >= *lastFrame) break;
        if (!headless && options.seconds && elapsed >= *options.seconds) break;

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
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        runtime.Step(dt);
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
