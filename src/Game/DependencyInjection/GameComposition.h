#pragma once

namespace Engine {
class Runtime;
}

namespace Game {

// The composition root: the project scope on an object that survives scene loads, and the game's
// scenes registered by name.
class GameComposition {
public:
    static void Install(Engine::Runtime& runtime);
};

}  // namespace Game
