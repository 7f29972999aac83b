/*
 * Assembles props out of simple meshes: Root places and turns an empty object, and Part hangs one
 * scaled, coloured mesh under it. The root is never given a scale; instead each function
 * multiplies its own offsets and sizes by `s`. Materials come from a Palette that the caller
 * builds and passes in, so props made with one palette share them. Cones and prisms stand on their
 * base while diamonds and boulders are centred on their origin, which decides how the heights are
 * written.
 */
#include "Game/Frontend/Gameplay/Environment/SceneryProps.h"

#include <string>

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Game/Backend/Gameplay/Configs/Biomes/BiomeLook.h"
#include "Game/Frontend/Gameplay/Environment/LowPolyMeshes.h"

namespace Game {

namespace {

using Engine::Color;
using Engine::Material;
using Engine::SceneObject;
using Engine::Vector3;
using MeshPtr = std::shared_ptr<const Engine::Mesh>;

// The root of one prop, standing at `at` and turned about y.
SceneObject& Root(SceneObject& parent, const char* name, Vector3 at, float turn) {
    // Created in the parent's scene and under its transform, so `at` and `turn` are relative to
    // the piece.
    SceneObject& root = parent.GetScene().CreateObject(name, &parent.GetTransform());
    root.GetTransform().SetLocalPosition(at);
    root.GetTransform().SetLocalEulerAngles({0.0f, turn, 0.0f});
    return root;
}

void Part(SceneObject& root, const MeshPtr& mesh, const std::shared_ptr<Material>& material, Vector3 position, Vector3 scale,
          Vector3 euler = Vector3(0.0f)) {
    SceneObject& part = root.GetScene().CreateObject("Part", &root.GetTransform());
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalScale(scale);
    if (euler != Vector3(0.0f)) part.GetTransform().SetLocalEulerAngles(euler);
    part.AddComponent<Engine::MeshRenderer>(mesh, material);
}

// Scales the colour channels only; alpha is set to 1 whatever the input had.
Color Scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, 1.0f}; }

}  // namespace

// Reads the first four entries of `look.props` plus the accent. Highlight and glow start from the
// same colour and differ only in strength: a channel of 0.8 gives 0.12 for highlight and 0.36 for
// glow.
SceneryProps::Palette SceneryProps::Palette::From(const BiomeLook& look) {
    Palette p;
    p.main = Material::Create(look.props[0]);
    p.second = Material::Create(look.props[1]);
    p.wood = Material::Create(look.props[2]);
    p.highlight = Material::Create(look.props[3], Scaled(look.props[3], 0.15f));
    p.accent = Material::Create(look.accent, Scaled(look.accent, 0.2f));
    // Ice and gems give off a little light of their own.
    p.glow = Material::Create(look.props[3], Scaled(look.props[3], 0.45f));
    return p;
}

// The tiers span 0.55-1.55, 1.05-1.95 and 1.5-2.25, so each cone hides the tip of the one below
// and the first covers the trunk's top at 0.8. A seven-sided cone repeats about every 51 degrees,
// so the 25 degree turn sets the middle tier's edges about halfway between those of its
// neighbours.
void SceneryProps::Tree(SceneObject& parent, const Palette& p, Vector3 at, float s, float turn) {
    SceneObject& root = Root(parent, "Tree", at, turn);
    Part(root, LowPolyMeshes::Prism(), p.wood, {0, 0, 0}, Vector3(0.28f, 0.8f, 0.28f) * s);
    Part(root, LowPolyMeshes::Cone(), p.main, Vector3(0, 0.55f, 0) * s, Vector3(1.4f, 1.0f, 1.4f) * s);
    Part(root, LowPolyMeshes::Cone(), p.second, Vector3(0, 1.05f, 0) * s, Vector3(1.05f, 0.9f, 1.05f) * s, {0, 25, 0});
    Part(root, LowPolyMeshes::Cone(), p.main, Vector3(0, 1.5f, 0) * s, Vector3(0.7f, 0.75f, 0.7f) * s, {0, 50, 0});
}

// The rock mesh reaches about 0.43 below its centre. At height scale 0.65 that is 0.28, a little
// more than the 0.25 the large lump is raised, so it sinks slightly into the floor and leaves no
// gap.
void SceneryProps::Bush(SceneObject& parent, const Palette& p, Vector3 at, float s, float turn) {
    SceneObject& root = Root(parent, "Bush", at, turn);
    Part(root, LowPolyMeshes::Boulder(), p.second, Vector3(0, 0.25f, 0) * s, Vector3(0.95f, 0.65f, 0.8f) * s);
    Part(root, LowPolyMeshes::Boulder(), p.main, Vector3(0.35f, 0.18f, 0.2f) * s, Vector3(0.55f, 0.45f, 0.5f) * s);
}

// The bloom spans 0.32 to 0.48 and so overlaps the stem, which ends at 0.35.
void SceneryProps::Flower(SceneObject& parent, const Palette& p, Vector3 at, float s, bool accent) {
    SceneObject& root = Root(parent, "Flower", at, 0.0f);
    Part(root, LowPolyMeshes::Prism(), p.main, {0, 0, 0}, Vector3(0.05f, 0.35f, 0.05f) * s);
    Part(root, LowPolyMeshes::Diamond(), accent ? p.accent : p.highlight, Vector3(0, 0.4f, 0) * s,
         Vector3(0.22f, 0.16f, 0.22f) * s);
}

void SceneryProps::Fence(SceneObject& parent, const Palette& p, Vector3 at, float length, float s) {
    SceneObject& root = Root(parent, "Fence", at, 0.0f);
    const float gap = 1.5f * s;
    // Starting half a gap in leaves the spacing even across joined pieces when the length is a
    // multiple of the gap: at s = 1 and length 6 the posts stand at 0.75, 2.25, 3.75 and 5.25.
    for (float z = 0.5f * gap; z < length; z += gap)
        Part(root, LowPolyMeshes::Prism(), p.wood, {0, 0, z}, Vector3(0.12f, 0.6f, 0.12f) * s);
    // The rails are centred at half the length and stretched to all of it; only their thickness
    // and height follow `s`.
    for (float y : {0.22f, 0.46f})
        Part(root, Engine::GetPrimitiveMesh(Engine::PrimitiveType::Cube), p.wood, {0, y * s, 0.5f * length},
             {0.06f * s, 0.07f * s, length});
}

// The layers are stacked without overlap, at 0, 1.1, 1.28 and 2.38, with the tip at 3.38. Changing
// one height means moving everything above it.
void SceneryProps::Spire(SceneObject& parent, const Palette& p, Vector3 at, float s, float turn) {
    SceneObject& root = Root(parent, "Spire", at, turn);
    Part(root, LowPolyMeshes::Prism(), p.main, {0, 0, 0}, Vector3(1.3f, 1.1f, 1.2f) * s);
    Part(root, LowPolyMeshes::Prism(), p.highlight, Vector3(0, 1.1f, 0) * s, Vector3(1.05f, 0.18f, 1.0f) * s, {0, 20, 0});
    Part(root, LowPolyMeshes::Prism(), p.second, Vector3(0, 1.28f, 0) * s, Vector3(0.95f, 1.1f, 0.9f) * s, {0, 35, 0});
    Part(root, LowPolyMeshes::Cone(), p.main, Vector3(0, 2.38f, 0) * s, Vector3(0.85f, 1.0f, 0.8f) * s, {0, 10, 0});
}

void SceneryProps::Boulder(SceneObject& parent, const Palette& p, Vector3 at, float s, float turn) {
    SceneObject& root = Root(parent, "Boulder", at, turn);
    Part(root, LowPolyMeshes::Boulder(), p.second, Vector3(0, 0.3f, 0) * s, Vector3(1.0f, 0.75f, 0.9f) * s);
    Part(root, LowPolyMeshes::Boulder(), p.main, Vector3(0.5f, 0.15f, -0.3f) * s, Vector3(0.45f, 0.35f, 0.4f) * s);
}

void SceneryProps::Cactus(SceneObject& parent, const Palette& p, Vector3 at, float s, float turn) {
    SceneObject& root = Root(parent, "Cactus", at, turn);
    Part(root, LowPolyMeshes::Prism(), p.wood, {0, 0, 0}, Vector3(0.32f, 1.3f, 0.32f) * s);
    // Two arms: a short sideways piece and an upturned tip on each.
    for (float side : {-1.0f, 1.0f}) {
        // The arms sit at different heights so the plant is not symmetrical. Their tips end at
        // 0.95 and 1.15, below the body's top at 1.3.
        const float y = side < 0 ? 0.55f : 0.75f;
        Part(root, Engine::GetPrimitiveMesh(Engine::PrimitiveType::Cube), p.wood, Vector3(side * 0.24f, y, 0) * s,
             Vector3(0.32f, 0.16f, 0.16f) * s);
        // Starts 0.05 below the arm's middle, inside its thickness, so the joint shows no gap.
        Part(root, LowPolyMeshes::Prism(), p.wood, Vector3(side * 0.38f, y - 0.05f, 0) * s, Vector3(0.18f, 0.45f, 0.18f) * s);
    }
}

void SceneryProps::Pine(SceneObject& parent, const Palette& p, Vector3 at, float s, float turn) {
    SceneObject& root = Root(parent, "Pine", at, turn);
    Part(root, LowPolyMeshes::Prism(), p.wood, {0, 0, 0}, Vector3(0.24f, 0.6f, 0.24f) * s);
    const float tiers[3][3] = {{0.4f, 1.3f, 0.9f}, {0.95f, 1.0f, 0.8f}, {1.45f, 0.7f, 0.75f}};  // y, width, height
    // For the lowest tier the snow starts at 0.4 + 0.45 * 0.9 = 0.805 and is 0.495 tall, so both
    // tips meet at 1.3. The green cone has narrowed to 0.55 of its width there, so a snow width of
    // 0.62 shows outside it.
    for (const auto& t : tiers) {
        Part(root, LowPolyMeshes::Cone(), p.main, Vector3(0, t[0], 0) * s, Vector3(t[1], t[2], t[1]) * s);
        // Snow on each tier's shoulders: a flatter white cone just inside it.
        Part(root, LowPolyMeshes::Cone(), p.second, Vector3(0, t[0] + 0.45f * t[2], 0) * s,
             Vector3(0.62f * t[1], 0.55f * t[2], 0.62f * t[1]) * s, {0, 25, 0});
    }
}

// The tall gem reaches 0.65 either side of a centre at 0.6, which plants its lower tip in the
// floor. The two side gems tilt opposite ways about z, and the last uses the weaker highlight.
void SceneryProps::Crystal(SceneObject& parent, const Palette& p, Vector3 at, float s, float turn) {
    SceneObject& root = Root(parent, "Crystal", at, turn);
    Part(root, LowPolyMeshes::Diamond(), p.glow, Vector3(0, 0.6f, 0) * s, Vector3(0.42f, 1.3f, 0.42f) * s);
    Part(root, LowPolyMeshes::Diamond(), p.glow, Vector3(0.3f, 0.35f, 0.1f) * s, Vector3(0.28f, 0.8f, 0.28f) * s, {0, 0, -25});
    Part(root, LowPolyMeshes::Diamond(), p.highlight, Vector3(-0.25f, 0.3f, -0.1f) * s, Vector3(0.24f, 0.65f, 0.24f) * s,
         {20, 0, 22});
}

// Centres at or near floor level bury the lower half of each rock, leaving two low domes.
void SceneryProps::SnowMound(SceneObject& parent, const Palette& p, Vector3 at, float s, float turn) {
    SceneObject& root = Root(parent, "SnowMound", at, turn);
    Part(root, LowPolyMeshes::Boulder(), p.second, Vector3(0, 0.05f, 0) * s, Vector3(1.4f, 0.55f, 1.1f) * s);
    Part(root, LowPolyMeshes::Boulder(), p.second, Vector3(0.55f, 0.0f, 0.35f) * s, Vector3(0.7f, 0.35f, 0.6f) * s);
}

}  // namespace Game
