#pragma once

namespace Engine {
class Scene;
class SceneObject;
}  // namespace Engine

namespace Game {

struct GameData;
struct GameplayBuild;

// Places the enemies: lane spawn points with their wave labels, the spawner, the enemy and
// projectile pools with their templates, and the installers that bind the pools.
class EnemiesBuilder {
public:
    static void Build(GameplayBuild& build);
    // Everything but the installers, under a new "Enemies" root (tests build just this).
    static Engine::SceneObject& BuildObjects(Engine::Scene& scene, const GameData& data);
};

}  // namespace Game
