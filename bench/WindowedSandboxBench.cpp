// Frame rate and draw calls of the sandbox and the combat scene (with its HUD) in a real 1080 x 1920
// window, with no frame pacing, at a few 3D render scales (the argument, in percent; the UI is
// always drawn at full resolution). Needs a display; run it under Xvfb to measure software GL:
//   LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1080x1920x24" ./build/bench/bench/benchmarks
//   --benchmark_filter=Windowed
// Without a display each case is skipped with a message.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <time.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "App/EngineSetup.h"
#include "Engine/Application/SdlBackend.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Gl/GlRenderDevice.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Storage/MemoryKeyValueStore.h"
#include "Engine/Storage/Prefs.h"
#include "Game/Backend/Data/GameData.h"
#include "Game/Backend/Tutorial/TutorialSequence.h"
#include "Game/DependencyInjection/GameComposition.h"
#include "Game/Frontend/Sandbox/SandboxScene.h"
#include "Game/Frontend/Scenes/SceneNames.h"

namespace {

enum class WindowedScene { Sandbox, Gameplay };

// CPU time (seconds) spent so far by this process's software-GL rasteriser threads, read from
// /proc: the work per frame, which a shared machine's load disturbs far less than the frame rate.
double RasterThreadSeconds() {
    double total = 0.0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.rfind("llvmpipe", 0) != 0) continue;
        long long onCpuNs = 0;
        if (std::ifstream(task.path() / "schedstat") >> onCpuNs) total += static_cast<double>(onCpuNs) * 1e-9;
    }
    return total;
}

double MainThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void RunWindowed(benchmark::State& state, WindowedScene which, float sceneScale) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Random::Seed(1234);
    Engine::MemoryKeyValueStore store;  // a fresh save, never the player's
    Engine::Prefs::SetStore(&store);
    auto data = std::make_unique<Game::GameData>();
    auto runtime = std::make_unique<Engine::Runtime>();
    Engine::SdlBackendOptions window;
    window.width = 1080;
    window.height = 1920;
    window.vsync = false;
    auto backend = std::make_unique<Engine::SdlBackend>(window);
    auto finish = [&] {
        runtime.reset();
        backend->Shutdown();
        Engine::Prefs::SetStore(nullptr);
        Engine::Log::SetConsoleEnabled(true);
    };
    if (!backend->Initialize(*runtime)) {
        finish();
        state.SkipWithError("no window could be opened (run under xvfb-run)");
        return;
    }
    App::InstallEngineSystems(*runtime, *backend);
    runtime->GetSystem<Engine::Renderer>()->Settings().sceneScale = sceneScale;
    int warmUpFrames = 0;
    if (which == WindowedScene::Sandbox) {
        runtime->RegisterScene("Sandbox", &Game::SandboxScene::Build);
        runtime->LoadSceneNow("Sandbox");
        warmUpFrames = 60 * 13;  // every ball out, as in the endurance test
    } else {
        Game::DataErrors errors;
        if (!Game::GameData::Load(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, *data)) {
            finish();
            state.SkipWithError("the designer data does not load");
            return;
        }
        // The combat in play, not the first tutorial hint that holds game time stopped.
        for (const auto& tutorial : data->tutorials.tutorials) store.SetInt(tutorial.key, Game::TutorialSequence::COMPLETED);
        Game::GameComposition::Install(*runtime, *data,
                                       std::filesystem::temp_directory_path() / "lanebreaker-windowed-bench");
        runtime->LoadSceneNow(Game::SceneNames::GAMEPLAY);
        warmUpFrames = 60 * 3;  // the first waves are on the field
    }
    auto frame = [&] {
        backend->PollEvents(*runtime);
        runtime->Step(1.0f / 60.0f);
        backend->Present(*runtime);
    };
    for (int i = 0; i < warmUpFrames; ++i) frame();

    // A plain pointer: the device must go with the window's GL context.
    const auto* device = static_cast<const Engine::GlRenderDevice*>(backend->Device().lock().get());
    const Engine::GlRenderDevice::Counters before = device->GetCounters();
    const double rasterBefore = RasterThreadSeconds(), mainBefore = MainThreadSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double rasterSeconds = RasterThreadSeconds() - rasterBefore, mainSeconds = MainThreadSeconds() - mainBefore;
    const Engine::GlRenderDevice::Counters after = device->GetCounters();
    const double frames = static_cast<double>(after.frames - before.frames);
    state.counters["fps"] = frames / seconds;
    // Summed over the rasteriser threads (two under LP_NUM_THREADS=2), and the main thread's own.
    state.counters["raster cpu ms"] = 1000.0 * rasterSeconds / frames;
    state.counters["main cpu ms"] = 1000.0 * mainSeconds / frames;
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
    finish();
}

void BM_SandboxWindowed(benchmark::State& state) {
    RunWindowed(state, WindowedScene::Sandbox, static_cast<float>(state.range(0)) / 100.0f);
}
BENCHMARK(BM_SandboxWindowed)->Arg(100)->Arg(75)->Arg(50)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_GameplayWindowed(benchmark::State& state) {
    RunWindowed(state, WindowedScene::Gameplay, static_cast<float>(state.range(0)) / 100.0f);
}
BENCHMARK(BM_GameplayWindowed)->Arg(100)->Arg(75)->Arg(50)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
