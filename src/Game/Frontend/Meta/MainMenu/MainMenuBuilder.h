#pragma once

namespace Engine {
class Scene;
}

namespace Game {

struct GameData;

// Builds the "MainMenu" scene: the biome chooser with its cards, the start buttons, the gold
// counter, the upgrade window and the sound and haptics switches. Everything it places is injected
// from the project scope; it binds nothing of its own.
class MainMenuBuilder {
public:
    static void Build(Engine::Scene& scene, const GameData& data);
};

}  // namespace Game
