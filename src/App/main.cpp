/*
 * Turns command-line options into one run of the game and an exit status. main parses and checks
 * the options, seeds the random numbers and loads the designer data; RunGame then opens the save
 * store, picks a windowed or headless back end, installs the systems and the game, and loads the
 * first scene before the frame loop starts. Lifetimes are nested: the store outlives the runtime,
 * which outlives the back end. Status 2 means a rejected option, save folder or data set, and 1 a
 * window that did not open, an exception or an unfinished input script.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "App/CommandLine.h"
#include "App/EngineSetup.h"
#include "Engine/Application/Application.h"
#include "Engine/Application/SdlBackend.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/KeyNames.h"
#include "Engine/Storage/Prefs.h"
#include "Engine/Storage/SaveLocation.h"
#include "Engine/Storage/SqliteKeyValueStore.h"
#include "Game/Backend/Data/GameData.h"
#include "Game/DependencyInjection/GameComposition.h"
#include "Game/Frontend/Autoplay/Autoplay.h"
#include "Game/Frontend/Autoplay/InputScript.h"
#include "Game/Frontend/Scenes/GameScenes.h"
#include "Game/Frontend/Scenes/SceneNames.h"
#include "Game/Frontend/Shared/DebugTools/DebugStartup.h"

namespace {

// A folder the player named must be usable: a typo never turns into a run that silently saves
// nothing. Only the default location falls back to playing without saving (the store says so).
bool PrepareNamedSaveFolder(const std::filesystem::path& folder) {
    // The error_code overloads report failure through ec instead of throwing. A folder that
    // already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Catches a path that exists but is not a folder. is_directory can rewrite ec, so a false
    // result gets an explicit error and the test below needs to look at ec alone.
    if (!ec && !std::filesystem::is_directory(folder, ec))
        ec = std::make_error_code(std::errc::not_a_directory);
    if (!ec) return true;
    std::fprintf(stderr, "lanebreaker: cannot use --save-dir %s (%s)\n", folder.c_str(), ec.message().c_str());
    return false;
}

int RunGame(const App::Options& options, Game::GameData& data) {
    const std::filesystem::path saveDir = options.saveDir.empty()
                                              ? Engine::SaveLocation::DefaultDirectory("lanebreaker")
                                              : std::filesystem::path(options.saveDir);
    if (!options.saveDir.empty() && !PrepareNamedSaveFolder(saveDir)) return 2;
    // Declared outside the inner block so that it is destroyed after the runtime. Prefs receives
    // only a raw pointer, so the returns below clear it before the store goes away.
    auto store = Engine::SqliteKeyValueStore::Open(saveDir / "save.db");
    Engine::Prefs::SetStore(store.get());

    int status = 0;
    {
        // Comes before the back end, so on leaving the block the back end is destroyed first and
        // the runtime second.
        Engine::Runtime runtime;
        std::unique_ptr<Engine::Backend> backend;
        if (!options.headless) {
            Engine::SdlBackendOptions window;
            // noFrameCap has to switch off two limits: vsync here and the frame pacing in the run
            // options below.
            window.vsync = !options.noFrameCap;
            // Width 0 means no size was asked for; both dimensions then keep the defaults of
            // SdlBackendOptions.
            if (options.windowWidth > 0) {
                window.width = options.windowWidth;
                window.height = options.windowHeight;
            }
            backend = std::make_unique<Engine::SdlBackend>(window);
            if (!backend->Initialize(runtime)) {
                Engine::Log::Error("[App] No window could be opened; run with --headless to play without one");
                // No scene has been loaded at this point, so this path leaves without the flush at
                // the end.
                Engine::Prefs::SetStore(nullptr);
                return 1;
            }
        } else {
            backend = std::make_unique<Engine::HeadlessBackend>();
            backend->Initialize(runtime);
        }
        App::InstallEngineSystems(runtime, *backend);

        // The game goes in after the engine's systems, and the scene is loaded only once the debug
        // tools, autoplay and input script are installed too.
        Game::GameComposition::Install(runtime, data, saveDir);
        if (options.debug) Game::DebugStartup::Enable(runtime);
        // Not owned here. It stays null unless autoplay was asked for, and is used again after the
        // run, while the runtime is still alive.
        Game::Autoplay* autoplay = nullptr;
        // Without a run count, autoplay is installed for one run.
        if (options.autoplay)
            autoplay = &Game::Autoplay::Install(runtime, [](const std::string& line) {
                std::printf("%s\n", line.c_str());
                // Output to a pipe or file is buffered, so the flush makes each line visible as it
                // is reported.
                std::fflush(stdout);
            }, options.runs.value_or(1));
        Game::InputScript* script = nullptr;
        if (!options.input.empty()) {
            // Each step fills either the tap path or the key, plus a label in command-line form: a
            // tap on Play becomes {"Play", Key::Unknown, "--tap Play"}, while a key step has an
            // empty path.
            std::vector<Game::InputStep> steps;
            for (const App::InputStepOption& step : options.input) {
                // The parser has checked every key name.
                if (step.key)
                    steps.push_back({{}, *Engine::KeyFromName(step.value), "--key " + step.value});
                else
                    steps.push_back({step.value, Engine::Key::Unknown, "--tap " + step.value});
            }
            script = &Game::InputScript::Install(runtime, std::move(steps));
        }
        // CheckOptions has made sure the scene exists.
        runtime.LoadSceneNow(options.scene.empty() ? Game::SceneNames::STARTUP : options.scene);

        Engine::ApplicationOptions run;
        run.frames = options.frames;
        run.seconds = options.seconds;
        run.screenshotPath = options.screenshot;
        run.framePacing = !options.noFrameCap;
        run.fixedClock = options.fixedClock;
        // Returns when the run is over; the checks below need its final state.
        status = Engine::Application::Run(runtime, *backend, run);
        // A screen the input never reached is not the screen asked for: say which step, and fail.
        if (script && !script->Finished()) {
            for (const std::string& step : script->Remaining())
                Engine::Log::Error("[App] {} was never done: no such control shown, or the run ended first", step);
            // Replaces the loop's own status, so even a run that ended normally fails when steps
            // are left.
            status = 1;
        }
        // Unlike the script, unfinished autoplay is reported but leaves the status as it is.
        if (autoplay && !autoplay->Finished()) autoplay->ReportUnfinished();
        Engine::Log::Info("[App] Stopped after {} frames", Engine::Time::FrameCount());
        backend->Shutdown();
    }
    // The runtime is gone (its destruction callbacks may still write progress): now save.
    Engine::Prefs::Flush();
    // Must follow the flush, which still needs the store, and precede the return, which frees it.
    Engine::Prefs::SetStore(nullptr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // argv[0] is the program name, so parsing starts at the next argument.
    const App::ParseResult parsed = App::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "lanebreaker: %s\n", parsed.error.c_str());
        return 2;
    }
    const App::Options& options = parsed.options;
    // Tested before CheckOptions, so help is printed even next to options that check would reject.
    // A parse error still comes first.
    if (options.help) {
        std::fputs(App::Usage(), stdout);
        return 0;
    }
    // Everything that can be checked is checked before anything is created or run.
    const std::string problem = App::CheckOptions(options, Game::GameScenes::Names());
    if (!problem.empty()) {
        std::fprintf(stderr, "lanebreaker: %s\n", problem.c_str());
        return 2;
    }
    // Tests for presence, not value, so 0 is a usable seed. Seeding comes before the data and the
    // runtime, so whatever they draw from this generator follows from it.
    if (options.seed) Engine::Random::Seed(*options.seed);

    // Designer data is checked before anything opens, so a mistake never surfaces mid-run.
    const std::filesystem::path dataDir =
        options.dataDir.empty() ? std::filesystem::path(LB_ASSETS_DIR) / "data" : std::filesystem::path(options.dataDir);
    // The name used in messages: the default folder is shown as assets/data, not as the path
    // behind LB_ASSETS_DIR.
    const std::string label = options.dataDir.empty() ? std::string("assets/data") : options.dataDir;
    // Owned by main and lent to RunGame by reference, so it outlives the runtime built there.
    auto data = std::make_unique<Game::GameData>();
    Game::DataErrors errors;
    if (!Game::GameData::Load(dataDir, label, errors, *data)) {
        // Prints every collected line, so several mistakes can be corrected after one start.
        for (const std::string& line : errors.Lines()) std::fprintf(stderr, "%s\n", line.c_str());
        std::fprintf(stderr, "lanebreaker: %d problem%s in the designer data\n", errors.Count(),
                     errors.Count() == 1 ? "" : "s");
        return 2;
    }
    // Stops before RunGame, so checking the data creates no save folder and opens no window.
    if (options.checkData) {
        std::printf("Designer data in %s is valid: %s\n", label.c_str(), data->Summary().c_str());
        return 0;
    }

    try {
        return RunGame(options, *data);
    } catch (const std::exception& e) {
        // Only wiring mistakes get here (a service bound nowhere, a scene that cannot be built).
        Engine::Log::Error("[App] {}", e.what());
        return 1;
    }
}
