/*
 * Checks that a transform's cached world pose and its version number follow changes to the
 * transform itself or to an ancestor, and ignore changes elsewhere. Each case starts from a fresh
 * Tree, reads something from the leaf, makes a change, then compares the leaf with a matrix that
 * Composed multiplies out of the local values. One test runs a table of single changes; the other
 * runs sequences in which the reads between the changes matter.
 */
#include "Engine/Core/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"

namespace {

using Engine::Transform;
using Engine::Vector3;

// root -> mid -> leaf, a sibling of mid under root, and a separate root to move things under.
struct Tree {
    // Must stay the first member: members are initialized in declaration order, and each reference
    // below calls CreateObject on it.
    Engine::Runtime rt;
    Transform& root = rt.CreateObject("root").GetTransform();
    Transform& mid = rt.CreateObject("mid").GetTransform();
    Transform& leaf = rt.CreateObject("leaf").GetTransform();
    Transform& sibling = rt.CreateObject("sibling").GetTransform();
    Transform& other = rt.CreateObject("other").GetTransform();

    Tree() {
        mid.SetParent(&root, false);
        leaf.SetParent(&mid, false);
        sibling.SetParent(&root, false);
        // Offsets, rotation and scale are spread over the levels, so a skipped level or a wrong
        // order of multiplication shows up in the leaf's position. Below the root, the leaf's (1,
        // 0, 0) is doubled by mid's scale and shifted by mid's offset to (2, 1, 0).
        root.SetLocalPosition({1, 2, 3});
        root.SetLocalEulerAngles({0, 30, 0});
        mid.SetLocalPosition({0, 1, 0});
        mid.SetLocalScale({2, 2, 2});
        leaf.SetLocalPosition({1, 0, 0});
        other.SetLocalPosition({-5, 0, 0});
        other.SetLocalEulerAngles({0, 0, 45});
    }
};

// The world matrix composed from the local values up the chain, without the transform's cache.
Engine::Matrix4 Composed(const Transform& t) {
    Engine::Matrix4 m(1.0f);
    // Walks from the node to its root and puts each ancestor's matrix on the left, so the node's
    // own scale is applied first and the root's translation last.
    for (const Transform* p = &t; p; p = p->Parent())
        m = glm::translate(Engine::Matrix4(1.0f), p->LocalPosition()) * glm::mat4_cast(p->LocalRotation()) *
            glm::scale(Engine::Matrix4(1.0f), p->LocalScale()) * m;
    return m;
}

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct ChangeCase {
    std::string name;
    std::function<void(Tree&)> change;
    // Says whether the leaf's version must grow, not whether its place in the world changes:
    // detaching with the pose kept raises the version and leaves the position alone.
    bool movesLeaf;
};

// The leaf's version and cached pose, read before a change, must follow any change of the leaf or
// an ancestor and only those.
TEST(TransformTest, LeafVersionAndPoseFollowChangesAboveIt) {
    const std::vector<ChangeCase> cases = {
        {"root local position", [](Tree& t) { t.root.SetLocalPosition({4, 0, 0}); }, true},
        {"root rotation", [](Tree& t) { t.root.SetEulerAngles({0, -60, 10}); }, true},
        {"root scale", [](Tree& t) { t.root.SetLocalScale({1, 3, 1}); }, true},
        {"mid world position", [](Tree& t) { t.mid.SetPosition({0, 0, 9}); }, true},
        {"mid local rotation", [](Tree& t) { t.mid.SetLocalEulerAngles({90, 0, 0}); }, true},
        {"leaf local position", [](Tree& t) { t.leaf.SetLocalPosition({0, 0, 2}); }, true},
        {"leaf moved under another root", [](Tree& t) { t.leaf.SetParent(&t.other, false); }, true},
        {"mid moved under another root", [](Tree& t) { t.mid.SetParent(&t.other, false); }, true},
        {"leaf detached keeping its pose", [](Tree& t) { t.leaf.SetParent(nullptr, true); }, true},
        {"sibling moved", [](Tree& t) { t.sibling.SetLocalPosition({7, 7, 7}); }, false},
        {"other root moved", [](Tree& t) { t.other.SetLocalPosition({0, 8, 0}); }, false},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case, so that no case builds on the changes of an earlier one.
        Tree tree;
        const Vector3 before = tree.leaf.Position();  // caches the world pose
        const std::uint64_t version = tree.leaf.Version();
        c.change(tree);
        EXPECT_EQ(tree.leaf.Version() > version, c.movesLeaf);
        // The check above would also accept a version that went down, so here it must be exactly
        // equal.
        if (!c.movesLeaf) {
            EXPECT_EQ(tree.leaf.Version(), version);
        }
        const Engine::Matrix4 expected = Composed(tree.leaf);
        ExpectNear(tree.leaf.Position(), Vector3(expected[3]));
        // With w = 0 the translation drops out, and normalizing removes the scale, which leaves
        // the direction of the local z axis.
        ExpectNear(tree.leaf.Forward(), glm::normalize(Vector3(expected * Engine::Vector4(0, 0, 1, 0))));
        // Agreement with the composed matrix would not reveal that the leaf had jumped on
        // detaching, so its position is also compared with the one from before.
        if (c.name == "leaf detached keeping its pose") {
            ExpectNear(tree.leaf.Position(), before);
        }
    }
}

// Orders of changes and reads a cache keyed on a dirty flag or a per-node counter could miss.
TEST(TransformTest, VersionGrowsForEveryAncestorChangeWhateverWasReadBetween) {
    {
        SCOPED_TRACE("an ancestor moved twice with only the version read between");
        Tree tree;
        tree.root.SetLocalPosition({1, 0, 0});
        const std::uint64_t first = tree.leaf.Version();
        // No pose was read since the first move, so a dirty flag that only a pose read clears
        // would still be set, and this second move could go unnoticed.
        tree.root.SetLocalPosition({2, 0, 0});
        EXPECT_GT(tree.leaf.Version(), first);
        ExpectNear(tree.leaf.Position(), Vector3(Composed(tree.leaf)[3]));
    }
    {
        SCOPED_TRACE("the leaf changed after its ancestor, then the ancestor again");
        Tree tree;
        tree.root.SetLocalPosition({1, 0, 0});
        // Puts the leaf's own change after the root's. If the version were the highest counter on
        // the chain, a leaf at 5 would hide a root going from 3 to 4.
        tree.leaf.SetLocalPosition({0, 3, 0});
        const std::uint64_t afterLeaf = tree.leaf.Version();
        (void)tree.leaf.Position();
        tree.root.SetLocalPosition({2, 0, 0});
        EXPECT_GT(tree.leaf.Version(), afterLeaf);
        ExpectNear(tree.leaf.Position(), Vector3(Composed(tree.leaf)[3]));
    }
    {
        SCOPED_TRACE("the leaf's pose read between the mid's two moves");
        Tree tree;
        // The pose is cached between the two moves, so the second one must invalidate it again.
        tree.mid.SetLocalPosition({0, 5, 0});
        (void)tree.leaf.Position();
        const std::uint64_t first = tree.leaf.Version();
        tree.mid.SetLocalPosition({0, 6, 0});
        EXPECT_GT(tree.leaf.Version(), first);
        ExpectNear(tree.leaf.Position(), Vector3(Composed(tree.leaf)[3]));
    }
    {
        SCOPED_TRACE("moved back and forth between two parents");
        Tree tree;
        (void)tree.leaf.Position();
        tree.leaf.SetParent(&tree.other, false);
        ExpectNear(tree.leaf.Position(), Vector3(Composed(tree.leaf)[3]));
        const std::uint64_t underOther = tree.leaf.Version();
        tree.leaf.SetParent(&tree.mid, false);
        // Coming back under mid, which has not changed meanwhile, must still give a new version.
        // Returning to an earlier number would let a reader holding that number mistake the pose
        // for one it has seen.
        EXPECT_GT(tree.leaf.Version(), underOther);
        ExpectNear(tree.leaf.Position(), Vector3(Composed(tree.leaf)[3]));
    }
}

}  // namespace
