// Screenshots of the panels that frame a run: tap-to-play with the run's upgrade window, the win
// panel with perks unlocked and without, and the lose panel with its revive. Each state starts from
// its own save in memory; the run's end is forced through the model (a death, every enemy killed).
//   panel_shots OUT_DIR [WIDTHxHEIGHT]      (default 540x960; needs a display, e.g. xvfb-run)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/EngineSetup.h"
#include "Engine/Application/SdlBackend.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/DependencyInjection/SceneContext.h"
#include "Engine/Input/Input.h"
#include "Engine/Storage/MemoryKeyValueStore.h"
#include "Engine/Storage/Prefs.h"
#include "Game/Backend/Data/GameData.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Entities/HealthData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/DependencyInjection/GameComposition.h"
#include "Game/Frontend/Scenes/SceneNames.h"

namespace {

enum class End { None, Win, Loss };

struct Shot {
    std::string name;
    std::vector<std::pair<std::string, int>> save;
    End end;
    Game::GameData* data;
};

// The shipped data with nothing unlocking at the second biome's first level.
bool LoadWithoutPerkAtSecondBiome(Game::GameData& out) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "lanebreaker-panel-shots-data";
    fs::remove_all(dir);
    fs::copy(fs::path(LB_ASSETS_DIR) / "data", dir, fs::copy_options::recursive);
    nlohmann::json perks = nlohmann::json::parse(std::ifstream(dir / "perks.json"));
    for (auto& perk : perks["perks"])
        if (perk["unlock"]["biome"] == 1 && perk["unlock"]["level"] == 0) perk["unlock"]["level"] = 1;
    std::ofstream(dir / "perks.json", std::ios::trunc) << perks.dump(2);
    Game::DataErrors errors;
    const bool loaded = Game::GameData::Load(dir, dir.string(), errors, out);
    fs::remove_all(dir);
    return loaded;
}

bool Take(const Shot& shot, const std::filesystem::path& out, int width, int height) {
    Game::GameData& data = *shot.data;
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
        backend.KeepShownFrames();
        App::InstallEngineSystems(runtime, backend);
        Game::GameComposition::Install(runtime, data, std::filesystem::temp_directory_path() / "lanebreaker-panel-shots");
        runtime.LoadSceneNow(Game::SceneNames::GAMEPLAY);
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                backend.PollEvents(runtime);
                runtime.Step(1.0f / 60.0f);
                backend.Present(runtime);
            }
        };
        frames(5);
        Engine::Container& scope = *runtime.ActiveScene().FindComponent<Engine::SceneContext>(true)->GetContainer();
        // Some play first, so the field behind the panel is a run's.
        if (shot.end != End::None) frames(240);
        if (shot.end == End::Win) scope.Resolve<Game::IEnemyTeam>().ForceKillAllEnemies();
        if (shot.end == End::Loss) scope.Resolve<Game::IPlayerRunData>().HealthData().ChangeHealth(-1'000'000);
        // The end's delays (real time), then the pop-in settles.
        frames(shot.end == End::None ? 40 : 220);
        runtime.GetSystem<Engine::Input>()->InjectPointerMove(Engine::Input::MOUSE_POINTER_ID, {1.0f, 1.0f});
        frames(2);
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
        std::fprintf(stderr, "usage: panel_shots OUT_DIR [WIDTHxHEIGHT]\n");
        return 2;
    }
    int width = 540, height = 960;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "panel_shots: size must read WIDTHxHEIGHT\n");
        return 2;
    }
    Engine::Log::SetConsoleEnabled(false);
    auto data = std::make_unique<Game::GameData>();
    Game::DataErrors errors;
    if (!Game::GameData::Load(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, *data)) {
        for (const auto& line : errors.Lines()) std::fprintf(stderr, "%s\n", line.c_str());
        return 2;
    }
    auto noPerk = std::make_unique<Game::GameData>();
    if (!LoadWithoutPerkAtSecondBiome(*noPerk)) return 2;
    // The first biome's last level: the win unlocks the next biome's first perk (none in the
    // changed data).
    const std::vector<std::pair<std::string, int>> lastOfFirst{{"currentBiome", 0}, {"currentBiomeLevel", 4}};
    const Shot shots[] = {
        {"tap-to-play-upgrades", {{"CurrencyAmount", 640}}, End::None, data.get()},
        {"win-perks", lastOfFirst, End::Win, data.get()},
        {"win-no-perks", lastOfFirst, End::Win, noPerk.get()},
        {"lose-revive", {{"currentBiome", 0}, {"currentBiomeLevel", 1}}, End::Loss, data.get()},
    };
    int failed = 0;
    for (const Shot& shot : shots) failed += !Take(shot, argv[1], width, height);
    return failed == 0 ? 0 : 1;
}
