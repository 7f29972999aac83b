#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "App/CommandLine.h"
#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Prefs.h"
#include "Engine/Storage/SaveLocation.h"
#include "Engine/Storage/SqliteKeyValueStore.h"
#include "Game/DependencyInjection/GameComposition.h"
#include "Game/Frontend/Scenes/SceneNames.h"

int main(int argc, char** argv) {
    const App::ParseResult parsed = App::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "lanebreaker: %s\n", parsed.error.c_str());
        return 2;
    }
    const App::Options& options = parsed.options;
    if (options.help) {
        std::fputs(App::Usage(), stdout);
        return 0;
    }

    if (options.seed) Engine::Random::Seed(*options.seed);

    const std::filesystem::path saveDir =
        options.saveDir.empty() ? Engine::SaveLocation::DefaultDirectory("lanebreaker") : std::filesystem::path(options.saveDir);
    auto store = Engine::SqliteKeyValueStore::Open(saveDir / "save.db");
    Engine::Prefs::SetStore(store.get());

    int status = 0;
    {
        Engine::Runtime runtime;
        Engine::HeadlessBackend headless;
        Engine::Backend& backend = headless;
        if (!backend.Initialize(runtime)) return 1;

        Game::GameComposition::Install(runtime);
        const std::string start = options.scene.empty() ? Game::SceneNames::STARTUP : options.scene;
        if (!runtime.HasScene(start)) {
            std::fprintf(stderr, "lanebreaker: unknown scene %s\n", start.c_str());
            return 2;
        }
        runtime.LoadSceneNow(start);

        Engine::ApplicationOptions run;
        run.frames = options.frames;
        run.seconds = options.seconds;
        run.screenshotPath = options.screenshot;
        status = Engine::Application::Run(runtime, backend, run);
        Engine::Log::Info("[App] Stopped after {} frames", Engine::Time::FrameCount());
        backend.Shutdown();
    }
    // The runtime is gone (its destruction callbacks may still write progress): now save.
    Engine::Prefs::Flush();
    Engine::Prefs::SetStore(nullptr);
    return status;
}
