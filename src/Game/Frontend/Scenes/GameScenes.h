#pragma once

namespace Engine {
class Runtime;
class Scene;
}  // namespace Engine

namespace Game {

// Builders of the game's scenes, registered by name.
class GameScenes {
public:
    static void Register(Engine::Runtime& runtime);

    static void BuildStartup(Engine::Scene& scene);
    static void BuildMainMenu(Engine::Scene& scene);
    static void BuildGameplay(Engine::Scene& scene);
};

}  // namespace Game
