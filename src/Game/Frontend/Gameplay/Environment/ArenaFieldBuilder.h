#pragma once

namespace Engine {
class Scene;
class SceneObject;
}  // namespace Engine

namespace Game {

struct ArenaSettings;
class ArenaPalette;

// The field itself: the ground, the lanes and their marks, the bouncy walls, the return boundary
// behind the player, the kill wall and the bumpers.
class ArenaFieldBuilder {
public:
    static constexpr const char* RETURN_TAG = "ReturnToPlayer";

    static Engine::SceneObject& Build(Engine::Scene& scene, const ArenaSettings& arena, ArenaPalette& palette);
    // How far out the scenery may start: past the outer face of a side wall and its margin.
    static float SceneryInnerX(const ArenaSettings& arena);
};

}  // namespace Game
