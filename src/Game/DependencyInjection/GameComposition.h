#pragma once

#include <filesystem>

namespace Engine {
class Runtime;
}

namespace Game {

struct GameData;

// The composition root: the project scope on an object that survives scene loads, and the game's
// scenes registered by name. `data` must outlive the runtime.
class GameComposition {
public:
    static void Install(Engine::Runtime& runtime, GameData& data, const std::filesystem::path& saveDirectory);
};

}  // namespace Game
