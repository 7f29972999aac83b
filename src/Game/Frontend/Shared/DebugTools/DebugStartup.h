#pragma once

namespace Engine {
class Runtime;
}

namespace Game {

// --debug: switches debug mode on before the first scene, through the same settings call as the
// hidden pad. Needs the project scope (GameComposition::Install) in place.
class DebugStartup {
public:
    static void Enable(Engine::Runtime& runtime);
};

}  // namespace Game
