#pragma once

namespace Engine {
class Scene;
}

namespace Game {

struct GameData;

// Builds the combat scene: the scope with its services, then each area (arena, enemies, player,
// HUD) through its own builder.
class GameplayScene {
public:
    static void Build(Engine::Scene& scene, GameData& data);
};

}  // namespace Game
