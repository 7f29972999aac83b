// Frame rate and draw calls of the sandbox scene in a real 1080 x 1920 window, with no frame
// pacing, at a few 3D render scales (the argument, in percent). Needs a display; run it under Xvfb
// to measure software GL:
//   LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1080x1920x24" ./build/bench/bench/benchmarks
//   --benchmark_filter=Windowed
// Without a display each case is skipped with a message.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <memory>

#include "App/EngineSetup.h"
#include "Engine/Application/SdlBackend.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Gl/GlRenderDevice.h"
#include "Engine/Rendering/Renderer.h"
#include "Game/Frontend/Sandbox/SandboxScene.h"

namespace {

void BM_SandboxWindowed(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Random::Seed(1234);
    auto runtime = std::make_unique<Engine::Runtime>();
    Engine::SdlBackendOptions window;
    window.width = 1080;
    window.height = 1920;
    window.vsync = false;
    auto backend = std::make_unique<Engine::SdlBackend>(window);
    if (!backend->Initialize(*runtime)) {
        Engine::Log::SetConsoleEnabled(true);
        state.SkipWithError("no window could be opened (run under xvfb-run)");
        return;
    }
    App::InstallEngineSystems(*runtime, *backend);
    runtime->GetSystem<Engine::Renderer>()->Settings().sceneScale = static_cast<float>(state.range(0)) / 100.0f;
    runtime->RegisterScene("Sandbox", &Game::SandboxScene::Build);
    runtime->LoadSceneNow("Sandbox");
    auto frame = [&] {
        backend->PollEvents(*runtime);
        runtime->Step(1.0f / 60.0f);
        backend->Present(*runtime);
    };
    // Every ball out, as in the endurance test.
    for (int i = 0; i < 60 * 13; ++i) frame();

    // A plain pointer: the device must go with the window's GL context.
    const auto* device = static_cast<const Engine::GlRenderDevice*>(backend->Device().lock().get());
    const Engine::GlRenderDevice::Counters before = device->GetCounters();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const Engine::GlRenderDevice::Counters after = device->GetCounters();
    const double frames = static_cast<double>(after.frames - before.frames);
    state.counters["fps"] = frames / seconds;
    state.counters["draws/frame"] = static_cast<double>(after.sceneDrawCalls + after.overlayDrawCalls -
                                                        before.sceneDrawCalls - before.overlayDrawCalls) / frames;
    state.counters["ui draws/frame"] = static_cast<double>(after.overlayDrawCalls - before.overlayDrawCalls) / frames;
    // Where the frame goes: a shorter pass that waits for GL after each half of the frame.
    double stepSeconds = 0.0, presentSeconds = 0.0;
    constexpr int BREAKDOWN_FRAMES = 120;
    for (int i = 0; i < BREAKDOWN_FRAMES; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        backend->PollEvents(*runtime);
        runtime->Step(1.0f / 60.0f);
        glFinish();
        const auto t1 = std::chrono::steady_clock::now();
        backend->Present(*runtime);
        glFinish();
        const auto t2 = std::chrono::steady_clock::now();
        stepSeconds += std::chrono::duration<double>(t1 - t0).count();
        presentSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["draw ms"] = 1000.0 * stepSeconds / BREAKDOWN_FRAMES;
    state.counters["present ms"] = 1000.0 * presentSeconds / BREAKDOWN_FRAMES;
    runtime.reset();
    backend->Shutdown();
    Engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_SandboxWindowed)->Arg(100)->Arg(75)->Arg(50)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
