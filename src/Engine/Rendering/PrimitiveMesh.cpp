#include "Engine/Rendering/PrimitiveMesh.h"

#include <algorithm>
#include <array>
#include <map>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace Engine {

namespace {

struct Builder {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t Add(const Vector3& p, const Vector3& n) {
        vertices.push_back({p, n});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    // Counter-clockwise seen from the front.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }
    std::shared_ptr<const Mesh> Build(const char* name) {
        return std::make_shared<const Mesh>(name, std::move(vertices), std::move(indices));
    }
};

// A flat square with normal n, spanned by u and v (u x v = n), side 1 around `centre`.
void Face(Builder& b, const Vector3& centre, const Vector3& u, const Vector3& v) {
    const Vector3 n = glm::normalize(glm::cross(u, v));
    const auto p0 = b.Add(centre - 0.5f * u - 0.5f * v, n);
    const auto p1 = b.Add(centre + 0.5f * u - 0.5f * v, n);
    const auto p2 = b.Add(centre + 0.5f * u + 0.5f * v, n);
    const auto p3 = b.Add(centre - 0.5f * u + 0.5f * v, n);
    b.Quad(p0, p1, p2, p3);
}

std::shared_ptr<const Mesh> BuildCube() {
    Builder b;
    const Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    Face(b, 0.5f * x, z * -1.0f, y);  // +x: (-z) x y = +x
    Face(b, -0.5f * x, z, y);         // -x
    Face(b, 0.5f * y, z, x);          // +y: z x x = +y
    Face(b, -0.5f * y, x, z);         // -y
    Face(b, 0.5f * z, x, y);          // +z: x x y = +z
    Face(b, -0.5f * z, y, x);         // -z
    return b.Build("Cube");
}

// A ring of points at height y with radius r about the y axis, closed by repeating the first point.
// `normalAt` gives the normal for a given angle.
template <class NormalFn>
std::uint32_t Ring(Builder& b, int segments, float y, float r, NormalFn normalAt) {
    const std::uint32_t first = static_cast<std::uint32_t>(b.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        b.Add({r * std::cos(a), y, r * std::sin(a)}, normalAt(a));
    }
    return first;
}

// Joins two rings, `lower` below `upper`, with outward-facing quads.
void Band(Builder& b, std::uint32_t lower, std::uint32_t upper, int segments) {
    for (int i = 0; i < segments; ++i) {
        const auto l0 = lower + static_cast<std::uint32_t>(i), l1 = l0 + 1;
        const auto u0 = upper + static_cast<std::uint32_t>(i), u1 = u0 + 1;
        // Angle grows from +x toward +z; seen from outside that runs right to left.
        b.Quad(l1, l0, u0, u1);
    }
}

// A sphere-like solid of rings: hemispheres of radius r centred at y = +-halfGap (halfGap 0 gives a
// sphere). Rings run from the bottom pole to the top pole.
std::shared_ptr<const Mesh> BuildRounded(const char* name, float r, float halfGap, int segments, int rings) {
    Builder b;
    std::vector<std::uint32_t> starts;
    auto addRing = [&](float phi, float centreY) {
        // phi in [-pi/2, pi/2]: latitude.
        const float cy = std::cos(phi), sy = std::sin(phi);
        starts.push_back(Ring(b, segments, centreY + r * sy, r * cy, [&](float a) {
            return Vector3(cy * std::cos(a), sy, cy * std::sin(a));
        }));
    };
    const int half = rings / 2;
    for (int i = 0; i <= half; ++i)
        addRing(-glm::half_pi<float>() + glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(half),
                -halfGap);
    // A sphere shares its equator ring; a capsule's two equators bound its straight part.
    for (int i = halfGap > 0.0f ? 0 : 1; i <= half; ++i)
        addRing(glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(half), halfGap);
    for (size_t i = 0; i + 1 < starts.size(); ++i) Band(b, starts[i], starts[i + 1], segments);
    return b.Build(name);
}

std::shared_ptr<const Mesh> BuildCylinder() {
    Builder b;
    const int segments = 24;
    auto side = [](float a) { return Vector3(std::cos(a), 0.0f, std::sin(a)); };
    Band(b, Ring(b, segments, -1.0f, 0.5f, side), Ring(b, segments, 1.0f, 0.5f, side), segments);
    for (float y : {-1.0f, 1.0f}) {
        const Vector3 n{0.0f, y, 0.0f};
        const auto centre = b.Add({0.0f, y, 0.0f}, n);
        const auto rim = Ring(b, segments, y, 0.5f, [&](float) { return n; });
        for (int i = 0; i < segments; ++i) {
            const auto r0 = rim + static_cast<std::uint32_t>(i), r1 = r0 + 1;
            // Seen from above the angle runs clockwise (x toward z), so the top fan is reversed.
            if (y > 0.0f)
                b.indices.insert(b.indices.end(), {centre, r1, r0});
            else
                b.indices.insert(b.indices.end(), {centre, r0, r1});
        }
    }
    return b.Build("Cylinder");
}

std::shared_ptr<const Mesh> BuildPlane() {
    Builder b;
    Face(b, Vector3(0.0f), Vector3(0, 0, 1), Vector3(1, 0, 0));
    return b.Build("Plane");
}

std::shared_ptr<const Mesh> BuildDividedPlane(int rows) {
    Builder b;
    const Vector3 up{0.0f, 1.0f, 0.0f};
    for (int i = 0; i <= rows; ++i) {
        const float z = -0.5f + static_cast<float>(i) / static_cast<float>(rows);
        b.Add({-0.5f, 0.0f, z}, up);
        b.Add({0.5f, 0.0f, z}, up);
    }
    // Wound as the Plane's single face is.
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(rows); ++i) b.Quad(2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1);
    return b.Build("DividedPlane");
}

std::shared_ptr<const Mesh> BuildQuad() {
    Builder b;
    Face(b, Vector3(0.0f), Vector3(0, 1, 0), Vector3(1, 0, 0));  // y x x = -z
    return b.Build("Quad");
}

std::shared_ptr<const Mesh> Build(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube: return BuildCube();
        case PrimitiveType::Sphere: return BuildRounded("Sphere", 0.5f, 0.0f, 24, 16);
        case PrimitiveType::Cylinder: return BuildCylinder();
        case PrimitiveType::Capsule: return BuildRounded("Capsule", 0.5f, 0.5f, 24, 16);
        case PrimitiveType::Plane: return BuildPlane();
        case PrimitiveType::Quad: return BuildQuad();
        case PrimitiveType::SmallSphere: return BuildRounded("SmallSphere", 0.5f, 0.0f, 12, 8);
        case PrimitiveType::TinySphere: return BuildRounded("TinySphere", 0.5f, 0.0f, 8, 4);
    }
    return BuildCube();
}

}  // namespace

const std::shared_ptr<const Mesh>& GetPrimitiveMesh(PrimitiveType type) {
    static std::array<std::shared_ptr<const Mesh>, 8> cache;
    auto& slot = cache[static_cast<size_t>(type)];
    if (!slot) slot = Build(type);
    return slot;
}

const std::shared_ptr<const Mesh>& GetDividedPlaneMesh(int rows) {
    static std::map<int, std::shared_ptr<const Mesh>> cache;
    rows = std::clamp(rows, 1, 256);
    auto& slot = cache[rows];
    if (!slot) slot = BuildDividedPlane(rows);
    return slot;
}

const char* PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube: return "Cube";
        case PrimitiveType::Sphere: return "Sphere";
        case PrimitiveType::Cylinder: return "Cylinder";
        case PrimitiveType::Capsule: return "Capsule";
        case PrimitiveType::Plane: return "Plane";
        case PrimitiveType::Quad: return "Quad";
        case PrimitiveType::SmallSphere: return "SmallSphere";
        case PrimitiveType::TinySphere: return "TinySphere";
    }
    return "?";
}

}  // namespace Engine
