#include "Game/Frontend/Gameplay/Environment/ArenaFieldBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/PhysicsMaterial.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Game/Backend/Gameplay/Configs/Scene/ArenaSettings.h"
#include "Game/Frontend/Gameplay/Environment/ArenaPalette.h"
#include "Game/Frontend/Gameplay/Environment/LowPolyMeshes.h"
#include "Game/Frontend/Physics/GamePhysics.h"

namespace Game {

namespace {

using Engine::Material;
using Engine::PrimitiveType;
using Engine::SceneObject;
using Engine::Vector3;

// The ground reaches well past the scenery and into the fog, so no edge ever shows.
constexpr float GROUND_REACH = 60.0f;
// Level with the field base: floor pieces are drawn lowest first with no depth test, so they never
// fight, and nothing is drawn below the lowest one.
constexpr float GROUND_TOP = 0.0f;
// How far the ground's side strips reach into its end strips.
constexpr float GROUND_OVERLAP = 1.0f;
// The field base's top is the floor level; its strips reach this far under the lanes and each other.
constexpr float BASE_TOP = 0.0f, BASE_TUCK = 0.02f;
constexpr float LANE_TOP = 0.007f;
// Floor pieces take their colour (and fog) per vertex, so they are cut into rows about this long.
constexpr float FLOOR_ROW_LENGTH = 2.0f;
// Bumper colliders stand this tall, so balls only ever meet their straight, level-normal side.
constexpr float BUMPER_COLLIDER_HEIGHT = 3.0f;

// One mesh at `centre`, scaled to `size`.
SceneObject& Piece(Engine::Scene& scene, const char* name, Engine::Transform* parent,
                   std::shared_ptr<const Engine::Mesh> mesh, const std::shared_ptr<Material>& look, const Vector3& centre,
                   const Vector3& size) {
    SceneObject& o = scene.CreateObject(name, parent);
    o.GetTransform().SetLocalPosition(centre);
    o.GetTransform().SetLocalScale(size);
    o.AddComponent<Engine::MeshRenderer>(std::move(mesh), look);
    return o;
}

SceneObject& Box(Engine::Scene& scene, const char* name, Engine::Transform* parent, const std::shared_ptr<Material>& look,
                 const Vector3& centre, const Vector3& size) {
    return Piece(scene, name, parent, Engine::GetPrimitiveMesh(PrimitiveType::Cube), look, centre, size);
}

// A flat piece of floor, `width` by `length`, its top at `top`.
void FloorPiece(Engine::Scene& scene, const char* name, Engine::Transform* parent, const std::shared_ptr<Material>& look,
                const Vector3& top, float width, float length) {
    const int rows = static_cast<int>(std::ceil(length / FLOOR_ROW_LENGTH));
    Piece(scene, name, parent, Engine::GetDividedPlaneMesh(rows), look, top, {width, 1.0f, length});
}

// The field's base shows between and around the lanes as their border lines. It is laid only
// there, in strips, rather than as one slab under the lanes: on a software rasteriser a layer
// drawn only to be covered costs as much as one that shows. Each strip reaches a little under its
// neighbours, so no seam can open where they meet.
void BuildFieldBase(Engine::Scene& scene, Engine::Transform* root, const ArenaSettings& a, ArenaPalette& palette,
                    float laneLength) {
    const float half = a.HalfWidth() + a.walls.thickness, midZ = 0.5f * (a.nearZ + a.farZ);
    const float laneHalf = 0.5f * (a.laneWidth - a.walls.laneMarkWidth);
    const float z0 = a.nearZ - a.walls.thickness, z1 = a.farZ + a.walls.thickness;
    const float lane0 = midZ - 0.5f * laneLength, lane1 = midZ + 0.5f * laneLength;
    auto strip = [&](float x0, float x1, float zFrom, float zTo) {
        x0 = std::max(x0 - BASE_TUCK, -half);
        x1 = std::min(x1 + BASE_TUCK, half);
        if (x1 <= x0 || zTo <= zFrom) return;
        FloorPiece(scene, "FieldBase", root, palette.laneBase, {0.5f * (x0 + x1), BASE_TOP, 0.5f * (zFrom + zTo)},
                   x1 - x0, zTo - zFrom);
    };
    strip(-half, half, z0, lane0 + BASE_TUCK);
    strip(-half, half, lane1 - BASE_TUCK, z1);
    std::vector<float> lanes(a.laneX.begin(), a.laneX.end());
    std::sort(lanes.begin(), lanes.end());
    float from = -half;
    for (float x : lanes) {
        if (x - laneHalf > from) strip(from, x - laneHalf, lane0, lane1);
        from = std::max(from, x + laneHalf);
    }
    if (from < half) strip(from, half, lane0, lane1);
}

void BuildFloor(Engine::Scene& scene, Engine::Transform* root, const ArenaSettings& a, ArenaPalette& palette) {
    const float length = a.farZ - a.nearZ, midZ = 0.5f * (a.nearZ + a.farZ);
    const float half = a.HalfWidth(), t = a.walls.thickness;
    // The ground is a frame around the field: the field base hides whatever lay under it, and on a
    // software rasteriser a whole-screen layer drawn only to be covered costs a third of a frame. The
    // hole stays half a wall inside the base, so its edges never show; the strips overlap where
    // they meet, so no seam can open between them.
    const float inner = half + 0.5f * t, outer = half + GROUND_REACH;
    const float nearEdge = a.nearZ - 0.5f * t, farEdge = a.farZ + 0.5f * t;
    const float nearEnd = a.nearZ - GROUND_REACH, farEnd = a.farZ + GROUND_REACH;
    auto ground = [&](float x0, float x1, float z0, float z1) {
        FloorPiece(scene, "Ground", root, palette.ground, {0.5f * (x0 + x1), GROUND_TOP, 0.5f * (z0 + z1)}, x1 - x0,
                   z1 - z0);
    };
    ground(-outer, outer, nearEnd, nearEdge);
    ground(-outer, outer, farEdge, farEnd);
    ground(-outer, -inner, nearEdge - GROUND_OVERLAP, farEdge + GROUND_OVERLAP);
    ground(inner, outer, nearEdge - GROUND_OVERLAP, farEdge + GROUND_OVERLAP);
    palette.laneShade = a.walls.laneShade;
    const float mark = a.walls.laneMarkWidth;
    const float laneLength = length - mark;
    for (int i = 0; i < a.LaneCount(); ++i)
        FloorPiece(scene, "Lane", root, i % 2 == 0 ? palette.lane : palette.laneShaded,
                   {a.laneX[static_cast<size_t>(i)], LANE_TOP, midZ}, a.laneWidth - mark, laneLength);
    BuildFieldBase(scene, root, a, palette, laneLength);
}

SceneObject& Wall(Engine::Scene& scene, Engine::Transform* root, const char* name, const std::shared_ptr<Material>& look,
                  const Vector3& centre, const Vector3& size) {
    SceneObject& wall = Box(scene, name, root, look, centre, size);
    wall.AddComponent<Engine::BoxCollider>(Vector3(1.0f)).SetMaterial(Engine::PhysicsMaterial::Bouncy());
    return wall;
}

void BuildWalls(Engine::Scene& scene, Engine::Transform* root, const ArenaSettings& a, ArenaPalette& palette) {
    const ArenaWallSettings& w = a.walls;
    const float half = a.HalfWidth(), t = w.thickness, h = w.height, y = 0.5f * h;
    const float length = a.farZ - a.nearZ, midZ = 0.5f * (a.nearZ + a.farZ), width = 2.0f * (half + t);
    const auto& wallLook = palette.wall;
    Wall(scene, root, "WallLeft", wallLook, {-half - 0.5f * t, y, midZ}, {t, h, length + 2.0f * t});
    Wall(scene, root, "WallRight", wallLook, {half + 0.5f * t, y, midZ}, {t, h, length + 2.0f * t});
    Wall(scene, root, "WallFar", wallLook, {0.0f, y, a.farZ + 0.5f * t}, {width, h, t});
    // Behind the player: a ball that touches it turns for home.
    Wall(scene, root, "ReturnBoundary", palette.returnWall,
         {0.0f, y, a.nearZ - 0.5f * t}, {width, h, t})
        .SetTag(ArenaFieldBuilder::RETURN_TAG);

    // Enemies that get past the player end here; the layer meets nothing but enemies.
    SceneObject& kill = scene.CreateObject("KillWall", root);
    kill.SetLayer(GamePhysics::KILL_WALL);
    kill.GetTransform().SetLocalPosition({0.0f, 0.5f * w.killWallHeight, a.killWallZ});
    kill.AddComponent<Engine::BoxCollider>(Vector3(width, w.killWallHeight, w.killWallDepth)).SetTrigger(true);
}

void BuildBumpers(Engine::Scene& scene, Engine::Transform* root, const ArenaSettings& a, ArenaPalette& palette) {
    const ArenaWallSettings& w = a.walls;
    const auto &post = palette.bumperPost, &cap = palette.bumperCap, &base = palette.bumperBase;
    int index = 0;
    for (const BumperSpot& spot : w.bumpers) {
        SceneObject& bumper = scene.CreateObject("Bumper " + std::to_string(++index), root);
        bumper.SetLayer(GamePhysics::BUMPER);
        bumper.GetTransform().SetLocalPosition({spot.x, 0.0f, spot.z});
        auto& collider = bumper.AddComponent<Engine::CapsuleCollider>(spot.radius, BUMPER_COLLIDER_HEIGHT);
        collider.SetMaterial(Engine::PhysicsMaterial::Bouncy());
        const float d = 2.0f * spot.radius, h = w.bumperHeight;
        auto part = [&](const char* name, const std::shared_ptr<const Engine::Mesh>& mesh, const std::shared_ptr<Material>& m,
                        Vector3 at, Vector3 size) {
            SceneObject& o = scene.CreateObject(name, &bumper.GetTransform());
            o.GetTransform().SetLocalPosition(at);
            o.GetTransform().SetLocalScale(size);
            o.AddComponent<Engine::MeshRenderer>(mesh, m);
        };
        part("Base", LowPolyMeshes::Prism(), base, {0, 0, 0}, {1.4f * d, 0.12f, 1.4f * d});
        part("Post", LowPolyMeshes::Prism(), post, {0, 0, 0}, {d, h, d});
        part("Cap", LowPolyMeshes::Diamond(), cap, {0, h + 0.1f, 0}, {0.8f * d, 0.5f * d, 0.8f * d});
    }
}

}  // namespace

float ArenaFieldBuilder::SceneryInnerX(const ArenaSettings& arena) {
    return arena.HalfWidth() + arena.walls.thickness + arena.scenery.sideMargin;
}

SceneObject& ArenaFieldBuilder::Build(Engine::Scene& scene, const ArenaSettings& arena, ArenaPalette& palette) {
    SceneObject& root = scene.CreateObject("Arena");
    BuildFloor(scene, &root.GetTransform(), arena, palette);
    BuildWalls(scene, &root.GetTransform(), arena, palette);
    BuildBumpers(scene, &root.GetTransform(), arena, palette);
    return root;
}

}  // namespace Game
