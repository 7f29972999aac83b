#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
};

// Immutable triangle list shared by any number of renderers. Triangles wind counter-clockwise
// seen from the side their normals point to. The GPU copy is made by the render device on first
// use and keyed by Id(), so a mesh is never uploaded twice.
class Mesh {
public:
    Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    const std::string& Name() const { return _name; }
    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    std::uint64_t Id() const { return _id; }
    // Radius of a sphere about the local origin that holds every vertex (for culling).
    float BoundingRadius() const { return _boundingRadius; }

private:
    std::string _name;
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::uint64_t _id;
    float _boundingRadius = 0.0f;
};

}  // namespace Engine
