#include "Engine/Application/Application.h"

#include <chrono>
#include <thread>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

namespace Engine {

int Application::Run(Runtime& runtime, Backend& backend, const ApplicationOptions& options) {
    using Clock = std::chrono::steady_clock;
    const bool headless = backend.IsHeadless();
    auto last = Clock::now();
    std::int64_t frames = 0;
    double elapsed = 0.0;

    while (!runtime.QuitRequested()) {
        if (options.frames && frames >= *options.frames) break;
        if (options.seconds && elapsed >= *options.seconds - 1e-9) break;

        backend.PollEvents(runtime);
        if (runtime.QuitRequested()) break;

        float dt = options.fixedFrameTime;
        if (!headless) {
            const int target = Time::TargetFrameRate();
            if (target > 0 && options.framePacing) {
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
