#pragma once

namespace Engine {
class Scene;
}

namespace Game {

struct GameData;

// The main menu's debug tools: frame rate, gold, progress wipe and level jumps (the run's own
// cheats need a run).
class MenuDebugBuilder {
public:
    static void Build(Engine::Scene& scene, const GameData& data);
};

}  // namespace Game
