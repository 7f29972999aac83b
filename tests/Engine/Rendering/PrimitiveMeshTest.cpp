#include "Engine/Rendering/PrimitiveMesh.h"

#include <gtest/gtest.h>

namespace {

using Engine::PrimitiveType;
using Engine::Vector3;

struct Shape {
    PrimitiveType type;
    Vector3 extent;  // half size along x, y, z
};

const Shape SHAPES[] = {
    {PrimitiveType::Cube, {0.5f, 0.5f, 0.5f}},     {PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},
    {PrimitiveType::Cylinder, {0.5f, 1.0f, 0.5f}}, {PrimitiveType::Capsule, {0.5f, 1.0f, 0.5f}},
    {PrimitiveType::Plane, {0.5f, 0.0f, 0.5f}},    {PrimitiveType::Quad, {0.5f, 0.5f, 0.0f}},
    {PrimitiveType::SmallSphere, {0.5f, 0.5f, 0.5f}},
};

// Back-face culling relies on every triangle winding counter-clockwise seen from where its normals
// point, and culling by bounds relies on the radius.
TEST(PrimitiveMeshTest, TrianglesFaceTheirNormalsAndFitTheirBounds) {
    for (const Shape& shape : SHAPES) {
        SCOPED_TRACE(Engine::PrimitiveName(shape.type));
        const auto& mesh = Engine::GetPrimitiveMesh(shape.type);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh.get(), Engine::GetPrimitiveMesh(shape.type).get()) << "shared, built once";
        const auto& v = mesh->Vertices();
        const auto& idx = mesh->Indices();
        ASSERT_EQ(idx.size() % 3, 0u);
        ASSERT_FALSE(idx.empty());
        int faces = 0;
        for (size_t i = 0; i < idx.size(); i += 3) {
            ASSERT_LT(idx[i], v.size());
            ASSERT_LT(idx[i + 1], v.size());
            ASSERT_LT(idx[i + 2], v.size());
            const auto &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
            const Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::length(face) < 1e-7f) continue;  // pole caps collapse to slivers
            ++faces;
            const Vector3 normal = a.normal + b.normal + c.normal;
            EXPECT_GT(glm::dot(face, normal), 0.0f) << "triangle " << i / 3 << " winds the wrong way";
        }
        EXPECT_GT(faces, 0);
        Vector3 maxAbs{0.0f};
        for (const auto& vertex : v) {
            EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
            // Shapes are convex about the origin, so normals point away from it.
            EXPECT_GE(glm::dot(vertex.normal, vertex.position), -1e-5f);
            EXPECT_LE(glm::length(vertex.position), mesh->BoundingRadius() + 1e-5f);
            maxAbs = glm::max(maxAbs, glm::abs(vertex.position));
        }
        EXPECT_NEAR(maxAbs.x, shape.extent.x, 1e-4f);
        EXPECT_NEAR(maxAbs.y, shape.extent.y, 1e-4f);
        EXPECT_NEAR(maxAbs.z, shape.extent.z, 1e-4f);
    }
}

TEST(PrimitiveMeshTest, FlatShapesFaceUpAndTowardTheDefaultCamera) {
    for (const auto& v : Engine::GetPrimitiveMesh(PrimitiveType::Plane)->Vertices()) EXPECT_EQ(v.normal, Vector3(0, 1, 0));
    for (const auto& v : Engine::GetPrimitiveMesh(PrimitiveType::Quad)->Vertices()) EXPECT_EQ(v.normal, Vector3(0, 0, -1));
}

TEST(PrimitiveMeshTest, EachMeshHasItsOwnId) {
    EXPECT_NE(Engine::GetPrimitiveMesh(PrimitiveType::Cube)->Id(), Engine::GetPrimitiveMesh(PrimitiveType::Sphere)->Id());
    Engine::Mesh custom("Custom", {{{0, 0, 0}, {0, 1, 0}}}, {});
    EXPECT_NE(custom.Id(), Engine::GetPrimitiveMesh(PrimitiveType::Cube)->Id());
}

}  // namespace
