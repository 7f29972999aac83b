/*
 * Checks the geometry of the shared primitive meshes and of planes divided into rows.
 * ExpectWellFormed does the common work: it tests winding, normals, bounding radius and overall
 * size of one mesh, and the tests feed it the shape table or a list of row counts. The tests also
 * compare mesh pointers, since equal requests must return the same mesh.
 */
#include "Engine/Rendering/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Engine::PrimitiveType;
using Engine::Vector3;

struct Shape {
    PrimitiveType type;
    Vector3 extent;  // half size along x, y, z
};

// A zero extent marks the axis along which a flat shape has no thickness. The three sphere types
// must all reach the same half size of 0.5.
const Shape SHAPES[] = {
    {PrimitiveType::Cube, {0.5f, 0.5f, 0.5f}},     {PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},
    {PrimitiveType::Cylinder, {0.5f, 1.0f, 0.5f}}, {PrimitiveType::Capsule, {0.5f, 1.0f, 0.5f}},
    {PrimitiveType::Plane, {0.5f, 0.0f, 0.5f}},    {PrimitiveType::Quad, {0.5f, 0.5f, 0.0f}},
    {PrimitiveType::SmallSphere, {0.5f, 0.5f, 0.5f}}, {PrimitiveType::TinySphere, {0.5f, 0.5f, 0.5f}},
};

// Back-face culling relies on every triangle winding counter-clockwise seen from where its normals
// point, and culling by bounds relies on the radius.
void ExpectWellFormed(const Engine::Mesh& mesh, const Vector3& extent) {
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    // A failed ASSERT returns from this helper only, so the calling loop still goes on to its next
    // mesh.
    ASSERT_EQ(idx.size() % 3, 0u);
    ASSERT_FALSE(idx.empty());
    int faces = 0;
    for (size_t i = 0; i < idx.size(); i += 3) {
        // The range checks must come before the vertices are read through these indices below.
        ASSERT_LT(idx[i], v.size());
        ASSERT_LT(idx[i + 1], v.size());
        ASSERT_LT(idx[i + 2], v.size());
        const auto &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
        // The cross product points to the side from which a, b, c run counter-clockwise, and its
        // length is twice the triangle's area.
        const Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(face) < 1e-7f) continue;  // pole caps collapse to slivers
        ++faces;
        // The sum needs no normalising because only the sign of the dot product is tested.
        const Vector3 normal = a.normal + b.normal + c.normal;
        EXPECT_GT(glm::dot(face, normal), 0.0f) << "triangle " << i / 3 << " winds the wrong way";
    }
    // Without this, a mesh made up only of slivers would pass with no winding checked.
    EXPECT_GT(faces, 0);
    Vector3 maxAbs{0.0f};
    for (const auto& vertex : v) {
        // The dot product below may be zero, as on a plane through the origin whose normal is at
        // right angles to every position.
        EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
        // Shapes are convex about the origin, so normals point away from it.
        EXPECT_GE(glm::dot(vertex.normal, vertex.position), -1e-5f);
        EXPECT_LE(glm::length(vertex.position), mesh.BoundingRadius() + 1e-5f);
        maxAbs = glm::max(maxAbs, glm::abs(vertex.position));
    }
    EXPECT_NEAR(maxAbs.x, extent.x, 1e-4f);
    EXPECT_NEAR(maxAbs.y, extent.y, 1e-4f);
    EXPECT_NEAR(maxAbs.z, extent.z, 1e-4f);
}

TEST(PrimitiveMeshTest, TrianglesFaceTheirNormalsAndFitTheirBounds) {
    for (const Shape& shape : SHAPES) {
        SCOPED_TRACE(Engine::PrimitiveName(shape.type));
        const auto& mesh = Engine::GetPrimitiveMesh(shape.type);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh.get(), Engine::GetPrimitiveMesh(shape.type).get()) << "shared, built once";
        ExpectWellFormed(*mesh, shape.extent);
    }
}

// A floor's fog is coloured per vertex, so the rows must be equal and span the whole plane.
TEST(PrimitiveMeshTest, DividedPlanesCoverThePlaneInEqualRows) {
    // Requests are clamped to 1..256: 0 and -3 give one row, 1000 gives 256.
    const struct {
        int asked, rows;
    } cases[] = {{1, 1}, {7, 7}, {0, 1}, {-3, 1}, {1000, 256}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        const auto& mesh = Engine::GetDividedPlaneMesh(c.asked);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh.get(), Engine::GetDividedPlaneMesh(c.rows).get()) << "shared per row count";
        ExpectWellFormed(*mesh, {0.5f, 0.0f, 0.5f});
        // Each row is two triangles, so 7 rows need 42 indices.
        EXPECT_EQ(mesh->Indices().size(), 6u * static_cast<size_t>(c.rows));
        for (size_t i = 0; i < mesh->Indices().size(); i += 3) {
            // Both start values lie outside the plane's z range of -0.5 to 0.5, so the first
            // vertex replaces them.
            float low = 1.0f, high = -1.0f;
            for (size_t k = 0; k < 3; ++k) {
                const float z = mesh->Vertices()[mesh->Indices()[i + k]].position.z;
                low = std::min(low, z);
                high = std::max(high, z);
            }
            // Every triangle has to span one full row, about 0.143 for 7 rows.
            EXPECT_NEAR(high - low, 1.0f / static_cast<float>(c.rows), 1e-5f) << "triangle " << i / 3;
        }
    }
}

TEST(PrimitiveMeshTest, FlatShapesFaceUpAndTowardTheDefaultCamera) {
    for (const auto& v : Engine::GetPrimitiveMesh(PrimitiveType::Plane)->Vertices()) EXPECT_EQ(v.normal, Vector3(0, 1, 0));
    for (const auto& v : Engine::GetPrimitiveMesh(PrimitiveType::Quad)->Vertices()) EXPECT_EQ(v.normal, Vector3(0, 0, -1));
}

TEST(PrimitiveMeshTest, EachMeshHasItsOwnId) {
    EXPECT_NE(Engine::GetPrimitiveMesh(PrimitiveType::Cube)->Id(), Engine::GetPrimitiveMesh(PrimitiveType::Sphere)->Id());
    // A mesh built by hand, with one vertex and no indices, draws its id from the same sequence of
    // distinct ids as the shared ones.
    Engine::Mesh custom("Custom", {{{0, 0, 0}, {0, 1, 0}}}, {});
    EXPECT_NE(custom.Id(), Engine::GetPrimitiveMesh(PrimitiveType::Cube)->Id());
}

}  // namespace
