#pragma once

#include <memory>

#include "Engine/Core/Math.h"

namespace Engine {
class Material;
class SceneObject;
}  // namespace Engine

namespace Game {

struct BiomeLook;

// The low-poly props the scenery pieces are made of, each built from a few faceted shapes under
// one object standing on the floor at `at`. `size` scales the whole prop; `turn` spins it about y
// (degrees) so repeats do not look stamped. Props carry renderers only, never colliders.
class SceneryProps {
public:
    // The shared materials of one biome's props, so equal props draw in one batch.
    struct Palette {
        std::shared_ptr<Engine::Material> main, second, wood, highlight, accent, glow;
        static Palette From(const BiomeLook& look);
    };

    static void Tree(Engine::SceneObject& parent, const Palette& p, Engine::Vector3 at, float size, float turn);
    static void Bush(Engine::SceneObject& parent, const Palette& p, Engine::Vector3 at, float size, float turn);
    static void Flower(Engine::SceneObject& parent, const Palette& p, Engine::Vector3 at, float size, bool accent);
    // A run of posts and two rails along z, from `at` for `length` units.
    static void Fence(Engine::SceneObject& parent, const Palette& p, Engine::Vector3 at, float length, float size);
    static void Spire(Engine::SceneObject& parent, const Palette& p, Engine::Vector3 at, float size, float turn);
    static void Boulder(Engine::SceneObject& parent, const Palette& p, Engine::Vector3 at, float size, float turn);
    static void Cactus(Engine::SceneObject& parent, const Palette& p, Engine::Vector3 at, float size, float turn);
    static void Pine(Engine::SceneObject& parent, const Palette& p, Engine::Vector3 at, float size, float turn);
    static void Crystal(Engine::SceneObject& parent, const Palette& p, Engine::Vector3 at, float size, float turn);
    static void SnowMound(Engine::SceneObject& parent, const Palette& p, Engine::Vector3 at, float size, float turn);
};

}  // namespace Game
