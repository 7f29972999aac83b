#pragma once

namespace Engine {
class Scene;
class SceneObject;
}  // namespace Engine

namespace Game {

class ArenaPalette;
struct ArenaSettings;

// The arena's cameras and sun; the palette gives them the biome's sky.
class ArenaViewBuilder {
public:
    struct Cameras {
        Engine::SceneObject* main;
        Engine::SceneObject* alternate;  // built hidden; a camera switch shows it
    };
    static Cameras Build(Engine::Scene& scene, const ArenaSettings& arena, ArenaPalette& palette);
};

}  // namespace Game
