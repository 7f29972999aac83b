/*
 * Builds a mesh, giving it an id and a bounding radius.
 */
#include "Engine/Rendering/Mesh.h"

#include <algorithm>
#include <atomic>

namespace Engine {

namespace {
// Atomic, so meshes built on different threads cannot share an id.
std::atomic<std::uint64_t> g_nextMeshId{1};
}

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : _name(std::move(name)), _vertices(std::move(vertices)), _indices(std::move(indices)), _id(g_nextMeshId++) {
    // Vertices at distances 2 and 4 give 4; no vertices leave 0.
    for (const MeshVertex& v : _vertices) _boundingRadius = std::max(_boundingRadius, glm::length(v.position));
}

}  // namespace Engine
