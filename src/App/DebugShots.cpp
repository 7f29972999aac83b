// Screenshots of the debug tools in the main menu and in play: the dock alone and the open panel.
// Debug mode is switched on as --debug does; the panel is opened by an injected tap on its button.
//   debug_shots OUT_DIR [WIDTHxHEIGHT]      (default 540x960; needs a display, e.g. xvfb-run)
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "App/EngineSetup.h"
#include "Engine/Application/SdlBackend.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Storage/MemoryKeyValueStore.h"
#include "Engine/Storage/Prefs.h"
#include "Engine/UI/UIRect.h"
#include "Game/Backend/Data/GameData.h"
#include "Game/DependencyInjection/GameComposition.h"
#include "Game/Frontend/Scenes/SceneNames.h"
#include "Game/Frontend/Shared/DebugTools/DebugStartup.h"

namespace {

// One picture to take. The name begins the output file's name, and settleFrames is how many frames
// run before the tap or the picture.
struct Shot {
    const char* name;
    const char* scene;
    bool open;  // tap the dock's button
    int settleFrames;
};

// Builds a new store, runtime and window for each shot, so no saved value or scene state carries
// over; only the loaded game data is shared. Returns true only if the picture was saved.
bool Take(const Shot& shot, Game::GameData& data, const std::filesystem::path& out, int width, int height) {
    Engine::MemoryKeyValueStore store;
    store.SetInt("FirstTry", 1);
    store.SetInt("CurrencyAmount", 120);
    // Prefs is given a pointer to a local, so each way out of this function has to reset it to
    // null before the store is gone.
    Engine::Prefs::SetStore(&store);
    bool ok = false;
    {
        // The inner block destroys the backend and then the runtime while the store is still alive
        // and set in Prefs.
        Engine::Runtime runtime;
        Engine::SdlBackendOptions window;
        window.width = width;
        window.height = height;
        Engine::SdlBackend backend(window);
        if (!backend.Initialize(runtime)) {
            Engine::Prefs::SetStore(nullptr);
            return false;
        }
        backend.KeepShownFrames();
        App::InstallEngineSystems(runtime, backend);
        Game::GameComposition::Install(runtime, data, std::filesystem::temp_directory_path() / "lanebreaker-debug-shots");
        Game::DebugStartup::Enable(runtime);
        runtime.LoadSceneNow(shot.scene);
        Engine::Input* input = runtime.GetSystem<Engine::Input>();
        // Each frame advances play by a fixed 1/60 s whatever the real time, so 240 frames are 4 s
        // of play.
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                backend.PollEvents(runtime);
                runtime.Step(1.0f / 60.0f);
                backend.Present(runtime);
            }
        };
        frames(shot.settleFrames);
        if (shot.open) {
            Engine::SceneObject* button = runtime.ActiveScene().Find("DebugCanvas/Dock/Open");
            if (!button) {
                std::fprintf(stderr, "debug_shots: no DebugCanvas/Dock/Open\n");
            } else {
                const auto corners = button->GetComponent<Engine::UI::UIRect>()->WorldCorners();
                // Corners 0 and 2 are opposite, so their average is the centre: (400, 100) and
                // (500, 140) give (450, 120).
                const Engine::Vector2 at = Engine::Vector2(corners[0] + corners[2]) * 0.5f;
                input->InjectPointerDown(Engine::Input::MOUSE_POINTER_ID, at);
                // A frame runs between press and release, so the two reach the UI in separate
                // steps.
                frames(1);
                input->InjectPointerUp(Engine::Input::MOUSE_POINTER_ID, at);
                frames(1);
            }
        }
        // Takes the pointer off the button to the corner of the window, then lets 20 frames, a
        // third of a second, pass before the picture.
        input->InjectPointerMove(Engine::Input::MOUSE_POINTER_ID, {1.0f, 1.0f});
        frames(20);
        // For example debug-menu-dock-540x960.png, so runs at different sizes can share a folder.
        const std::string file = (out / (std::string(shot.name) + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png")).string();
        ok = backend.SaveScreenshot(file);
        std::printf("%s %s\n", ok ? "wrote" : "could not write", file.c_str());
        // Comes after SaveScreenshot, which still needs the backend running.
        backend.Shutdown();
    }
    Engine::Prefs::SetStore(nullptr);
    return ok;
}

}  // namespace

// Returns 2 for bad arguments or data that does not load, 1 if a shot failed and 0 if all were
// written.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: debug_shots OUT_DIR [WIDTHxHEIGHT]\n");
        return 2;
    }
    int width = 540, height = 960;
    // Both numbers must be read; without this argument the defaults above stand.
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "debug_shots: size must read WIDTHxHEIGHT\n");
        return 2;
    }
    Engine::Log::SetConsoleEnabled(false);
    auto data = std::make_unique<Game::GameData>();
    Game::DataErrors errors;
    if (!Game::GameData::Load(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, *data)) {
        for (const auto& line : errors.Lines()) std::fprintf(stderr, "%s\n", line.c_str());
        return 2;
    }
    // In play, a few seconds in, so enemies are on the field and the counters have run.
    const Shot shots[] = {
        {"debug-menu-dock", Game::SceneNames::MAIN_MENU, false, 60},
        {"debug-menu-panel", Game::SceneNames::MAIN_MENU, true, 60},
        {"debug-play-dock", Game::SceneNames::GAMEPLAY, false, 240},
        {"debug-play-panel", Game::SceneNames::GAMEPLAY, true, 240},
    };
    int failed = 0;
    // A failed shot adds 1 and the loop goes on, so the other pictures are still attempted.
    for (const Shot& shot : shots) failed += !Take(shot, *data, argv[1], width, height);
    return failed == 0 ? 0 : 1;
}
