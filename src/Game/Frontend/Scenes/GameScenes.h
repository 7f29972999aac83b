#pragma once

#include <span>
#include <string_view>

namespace Engine {
class Runtime;
class Scene;
}  // namespace Engine

namespace Game {

struct GameData;

// Builders of the game's scenes, registered by name. `data` must outlive the runtime.
class GameScenes {
public:
    static void Register(Engine::Runtime& runtime, GameData& data);
    // The names Register registers, so a start-up choice can be checked before anything is built.
    static std::span<const std::string_view> Names();

    static void BuildStartup(Engine::Scene& scene);
    static void BuildMainMenu(Engine::Scene& scene, GameData& data);
    static void BuildGameplay(Engine::Scene& scene, GameData& data);
};

}  // namespace Game
