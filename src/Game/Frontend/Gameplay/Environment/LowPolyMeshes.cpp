/*
 * Builds four small faceted meshes in code and keeps each one for the rest of the run. A build
 * function works out the corners of a unit-sized shape and passes them face by face to a
 * FlatBuilder, which then moves its arrays into the finished mesh. Corner order matters
 * throughout, because it decides which way each normal points and so how the facet is lit.
 */
#include "Game/Frontend/Gameplay/Environment/LowPolyMeshes.h"

#include <array>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace Game {

namespace {

using Engine::MeshVertex;
using Engine::Vector3;

// Seven sides read as round from the game camera and still show their facets.
constexpr int SEGMENTS = 7;

// Corners are never shared between faces, as each needs its own normal: a shape of n triangles has
// 3n vertices and 3n indices.
struct FlatBuilder {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    // Counter-clockwise seen from outside; the normal is the face's own.
    void Triangle(const Vector3& a, const Vector3& b, const Vector3& c) {
        // Swapping two corners flips the normal. The three must not lie on one line, or there is
        // no direction to normalize.
        const Vector3 n = glm::normalize(glm::cross(b - a, c - a));
        for (const Vector3& p : {a, b, c}) {
            // Taken before the push, so the size is the index of the vertex about to be added.
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back({p, n});
        }
    }
    // Moves the arrays out, so call it once, after the last triangle.
    std::shared_ptr<const Engine::Mesh> Build(const char* name) {
        return std::make_shared<const Engine::Mesh>(name, std::move(vertices), std::move(indices));
    }
};

// i may equal SEGMENTS: the angle is then a full turn and meets point 0 again, which closes the
// ring without a modulo.
Vector3 RimPoint(int i, float radius, float y) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(SEGMENTS);
    return {radius * std::cos(a), y, radius * std::sin(a)};
}

std::shared_ptr<const Engine::Mesh> BuildCone() {
    FlatBuilder b;
    const Vector3 apex{0.0f, 1.0f, 0.0f}, centre{0.0f, 0.0f, 0.0f};
    for (int i = 0; i < SEGMENTS; ++i) {
        const Vector3 p0 = RimPoint(i, 0.5f, 0.0f), p1 = RimPoint(i + 1, 0.5f, 0.0f);
        // The angle runs from +x toward +z, clockwise seen from above.
        b.Triangle(p1, p0, apex);
        // The base takes the rim points in the opposite order to the side, so its normal points
        // down.
        b.Triangle(p0, p1, centre);
    }
    return b.Build("LowPolyCone");
}

std::shared_ptr<const Engine::Mesh> BuildPrism() {
    FlatBuilder b;
    const Vector3 top{0.0f, 1.0f, 0.0f}, bottom{0.0f, 0.0f, 0.0f};
    for (int i = 0; i < SEGMENTS; ++i) {
        const Vector3 l0 = RimPoint(i, 0.5f, 0.0f), l1 = RimPoint(i + 1, 0.5f, 0.0f);
        const Vector3 u0 = RimPoint(i, 0.5f, 1.0f), u1 = RimPoint(i + 1, 0.5f, 1.0f);
        // Each side is a quad split along l1-u0; with a top and a bottom wedge that makes 28
        // triangles in all.
        b.Triangle(l1, l0, u0);
        b.Triangle(l1, u0, u1);
        b.Triangle(u1, u0, top);
        b.Triangle(l0, l1, bottom);
    }
    return b.Build("LowPolyPrism");
}

std::shared_ptr<const Engine::Mesh> BuildDiamond() {
    FlatBuilder b;
    const Vector3 up{0.0f, 0.5f, 0.0f}, down{0.0f, -0.5f, 0.0f};
    // Runs from +x toward +z like RimPoint, so the same corner order faces outward here.
    const std::array<Vector3, 4> rim{Vector3(0.5f, 0, 0), Vector3(0, 0, 0.5f), Vector3(-0.5f, 0, 0), Vector3(0, 0, -0.5f)};
    for (size_t i = 0; i < rim.size(); ++i) {
        const Vector3& a = rim[i];
        const Vector3& c = rim[(i + 1) % rim.size()];
        b.Triangle(c, a, up);
        b.Triangle(a, c, down);
    }
    return b.Build("LowPolyDiamond");
}

std::shared_ptr<const Engine::Mesh> BuildBoulder() {
    // An icosahedron with a few corners pulled in, so it reads as stone rather than a ball.
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::array<Vector3, 12> v{Vector3(-1, t, 0), Vector3(1, t, 0),  Vector3(-1, -t, 0), Vector3(1, -t, 0),
                              Vector3(0, -1, t), Vector3(0, 1, t),  Vector3(0, -1, -t), Vector3(0, 1, -t),
                              Vector3(t, 0, -1), Vector3(t, 0, 1),  Vector3(-t, 0, -1), Vector3(-t, 0, 1)};
    const std::array<float, 12> pull{1.0f, 0.85f, 1.0f, 0.9f, 1.0f, 0.8f, 1.0f, 0.92f, 0.88f, 1.0f, 0.95f, 0.86f};
    // Normalizing and halving puts every corner 0.5 from the centre; a pull of 0.8 then brings it
    // in to 0.4. No pull exceeds 1, so the rock stays within that radius.
    for (size_t i = 0; i < v.size(); ++i) v[i] = glm::normalize(v[i]) * 0.5f * pull[i];
    // The numbers index `v`, so reordering the corners means rewriting this table.
    constexpr std::array<std::array<int, 3>, 20> faces{{{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                                        {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                        {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                                        {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}}};
    FlatBuilder b;
    for (const auto& f : faces)
        b.Triangle(v[static_cast<size_t>(f[0])], v[static_cast<size_t>(f[1])], v[static_cast<size_t>(f[2])]);
    return b.Build("LowPolyBoulder");
}

}  // namespace

// The local static is built on the first call, which C++ makes thread-safe, and the returned
// reference stays valid afterwards; the other getters work alike.
const std::shared_ptr<const Engine::Mesh>& LowPolyMeshes::Cone() {
    static const auto mesh = BuildCone();
    return mesh;
}
const std::shared_ptr<const Engine::Mesh>& LowPolyMeshes::Prism() {
    static const auto mesh = BuildPrism();
    return mesh;
}
const std::shared_ptr<const Engine::Mesh>& LowPolyMeshes::Diamond() {
    static const auto mesh = BuildDiamond();
    return mesh;
}
const std::shared_ptr<const Engine::Mesh>& LowPolyMeshes::Boulder() {
    static const auto mesh = BuildBoulder();
    return mesh;
}

}  // namespace Game
