#pragma once

namespace Engine {
class Backend;
class Runtime;
}  // namespace Engine

namespace App {

// Adds the engine's systems in the order their frame hooks must run: input first, then the
// renderer, physics (with the game's layers and collision matrix), tweens, audio, haptics and
// the UI on top.
void InstallEngineSystems(Engine::Runtime& runtime, Engine::Backend& backend);

}  // namespace App
