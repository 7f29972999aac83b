// Screenshots of the main menu in the states a player meets: the current, a passed and a locked
// biome card, and the upgrade window with gold to spend and without. Each state starts from its own
// save in memory and is reached through injected pointer taps, as a player would.
//   menu_shots OUT_DIR [WIDTHxHEIGHT]      (default 540x960; needs a display, e.g. xvfb-run)
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

namespace {

struct Shot {
    std::string name;
    std::vector<std::pair<std::string, int>> save;
    std::vector<std::string> taps;  // objects under the menu's canvas, tapped in order
};

bool Take(const Shot& shot, Game::GameData& data, const std::filesystem::path& out, int width, int height) {
    Engine::MemoryKeyValueStore store;
    store.SetInt("FirstTry", 1);
    for (const auto& [key, value] : shot.save) store.SetInt(key, value);
    Engine::Prefs::SetStore(&store);
    bool ok = false;
    {
        Engine::Runtime runtime;
        Engine::SdlBackendOptions window;
        window.width = width;
        window.height = height;
        Engine::SdlBackend backend(window);
        if (!backend.Initialize(runtime)) {
            Engine::Prefs::SetStore(nullptr);
            return false;
        }
        // The screenshot is read back from the frames shown; the back end keeps none unless asked.
        backend.KeepShownFrames();
        App::InstallEngineSystems(runtime, backend);
        Game::GameComposition::Install(runtime, data, std::filesystem::temp_directory_path() / "lanebreaker-menu-shots");
        runtime.LoadSceneNow(Game::SceneNames::MAIN_MENU);
        Engine::Input* input = runtime.GetSystem<Engine::Input>();
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                backend.PollEvents(runtime);
                runtime.Step(1.0f / 60.0f);
                backend.Present(runtime);
            }
        };
        frames(5);
        for (const std::string& path : shot.taps) {
            Engine::SceneObject* object = runtime.ActiveScene().Find("MenuCanvas/" + path);
            if (!object) {
                std::fprintf(stderr, "menu_shots: no %s\n", path.c_str());
                break;
            }
            const auto corners = object->GetComponent<Engine::UI::UIRect>()->WorldCorners();
            const Engine::Vector2 at = Engine::Vector2(corners[0] + corners[2]) * 0.5f;
            input->InjectPointerDown(Engine::Input::MOUSE_POINTER_ID, at);
            frames(1);
            input->InjectPointerUp(Engine::Input::MOUSE_POINTER_ID, at);
            frames(1);
        }
        // The mouse leaves, so no button shows its hover look; the pop-in settles.
        input->InjectPointerMove(Engine::Input::MOUSE_POINTER_ID, {1.0f, 1.0f});
        frames(40);
        const std::string file = (out / (shot.name + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png")).string();
        ok = backend.SaveScreenshot(file);
        std::printf("%s %s\n", ok ? "wrote" : "could not write", file.c_str());
        backend.Shutdown();
    }
    Engine::Prefs::SetStore(nullptr);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: menu_shots OUT_DIR [WIDTHxHEIGHT]\n");
        return 2;
    }
    int width = 540, height = 960;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "menu_shots: size must read WIDTHxHEIGHT\n");
        return 2;
    }
    Engine::Log::SetConsoleEnabled(false);
    auto data = std::make_unique<Game::GameData>();
    Game::DataErrors errors;
    if (!Game::GameData::Load(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, *data)) {
        for (const auto& line : errors.Lines()) std::fprintf(stderr, "%s\n", line.c_str());
        return 2;
    }
    // Biome 1 at its third level; the upgrade shots have Max Health bought out.
    const std::vector<std::pair<std::string, int>> progress{{"currentBiome", 1}, {"currentBiomeLevel", 2}};
    auto with = [&](std::vector<std::pair<std::string, int>> extra) {
        extra.insert(extra.begin(), progress.begin(), progress.end());
        return extra;
    };
    const Shot shots[] = {
        {"menu-current", with({{"CurrencyAmount", 120}}), {}},
        {"menu-passed", with({{"CurrencyAmount", 120}}), {"PreviousBiome"}},
        {"menu-locked", with({{"CurrencyAmount", 120}}), {"NextBiome"}},
        {"upgrades-affordable", with({{"CurrencyAmount", 640}, {"MetaStatisticMaxHealth_UpgradeLevel", 20}}), {"Upgrades"}},
        {"upgrades-unaffordable", with({{"CurrencyAmount", 35}, {"MetaStatisticAttack_UpgradeLevel", 2}}), {"Upgrades"}},
    };
    int failed = 0;
    for (const Shot& shot : shots) failed += !Take(shot, *data, argv[1], width, height);
    return failed == 0 ? 0 : 1;
}
