#pragma once

namespace Engine {
class Scene;
class SceneContext;
class SceneObject;
}  // namespace Engine

namespace Game {

struct GameData;

// What every area builder of the combat scene works with: the scene being built, the designer
// data, and the scene's scope, to which an area adds the installers of the objects it places.
struct GameplayBuild {
    Engine::Scene& scene;
    GameData& data;
    Engine::SceneContext& context;
    // Where component installers live (the scope keeps them with the scene).
    Engine::SceneObject& installers;
};

}  // namespace Game
