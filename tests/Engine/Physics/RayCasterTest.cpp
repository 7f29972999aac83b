/*
 * Checks the exact ray tests for boxes and spheres against a slow reference that samples points
 * along each ray. Both sides describe a hit as a fraction of the way from start to end, which lets
 * a fraction found in world space be compared with steps taken in the shape's own frame. A second
 * test fixes the cases that must miss, whatever the shape.
 */
#include <functional>
#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "Engine/Physics/RayCaster.h"

namespace {

using Engine::RayBox;
using Engine::RaySphere;

// Random rays through and around a turned box and a sphere. The reference walks each ray in small
// steps and looks for the first point inside the shape: no iterative solver to trust. Rays that
// pass within a hair of the surface may fall either way at that step size, so those (found by
// growing and shrinking the shape a little) are left out.
TEST(RayCasterTest, ExactTestsFindWhereTheRayFirstEntersTheShape) {
    // The ends are drawn from a cube of side 3, so a ray is at most about 5.2 long and a step at
    // most 0.0013. The hair is nearly four such steps, enough to drop grazing rays whose short
    // passage through the shape could fall between two samples.
    constexpr int STEPS = 4000;
    constexpr btScalar HAIR = 0.005f;
    const btTransform pose(btQuaternion(btVector3(0.3f, 1.0f, 0.2f).normalized(), 0.7f), btVector3(0.5f, 0.2f, -0.3f));
    const btVector3 half(0.4f, 0.5f, 0.6f);
    const btScalar radius = 0.5f;
    const btVector3 hair(HAIR, HAIR, HAIR);
    const btBoxShape box(half), smallBox(half - hair), bigBox(half + hair);
    const btSphereShape ball(radius), smallBall(radius - HAIR), bigBall(radius + HAIR);

    using Exact = std::function<bool(int size, const btVector3&, const btVector3&, btScalar&, btVector3&)>;
    struct Shape {
        const char* name;
        Exact exact;  // size -1, 0, 1: shrunk, as is, grown
        std::function<bool(const btVector3& local)> inside;
        // Whether `normal` is the outward normal of the surface at `local`.
        std::function<bool(const btVector3& local, const btVector3& normal)> normalAt;
    };
    const btBoxShape* boxes[] = {&smallBox, &box, &bigBox};
    const btSphereShape* balls[] = {&smallBall, &ball, &bigBall};
    const Shape shapes[] = {
        {"box",
         [&](int size, const btVector3& f, const btVector3& t, btScalar& k, btVector3& n) {
             // Adding 1 turns the sizes -1, 0 and 1 into array indices 0, 1 and 2.
             return RayBox(*boxes[size + 1], pose, f, t, k, n);
         },
         [&](const btVector3& p) {
             return btFabs(p.x()) <= half.x() && btFabs(p.y()) <= half.y() && btFabs(p.z()) <= half.z();
         },
         [&](const btVector3& p, const btVector3& n) {
             // A box normal must lie along one axis, and the point must be on the face it names.
             // For n = (0, -1, 0) and p.y = -0.5 the product is 0.5, equal to half.y. A slanted
             // normal matches no axis and is refused.
             for (int i = 0; i < 3; ++i)
                 if (btFabs(n[i]) > 0.999f) return btFabs(p[i] * n[i] - half[i]) < 1e-3f;
             return false;
         }},
        {"sphere",
         [&](int size, const btVector3& f, const btVector3& t, btScalar& k, btVector3& n) {
             return RaySphere(*balls[size + 1], pose, f, t, k, n);
         },
         [&](const btVector3& p) { return p.length() <= radius; },
         [&](const btVector3& p, const btVector3& n) { return (p / radius - n).length() < 1e-3f; }},
    };

    // The fixed seed makes a reported ray number lead to the same ray on the next run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> around(-1.5f, 1.5f);
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        int hits = 0, misses = 0, startsInside = 0;
        for (int i = 0; i < 4000; ++i) {
            const btVector3 from = pose.getOrigin() + btVector3(around(random), around(random), around(random));
            const btVector3 to = pose.getOrigin() + btVector3(around(random), around(random), around(random));
            btScalar k = 0, unused = 0;
            btVector3 n, unusedNormal;
            const bool hit = s.exact(0, from, to, k, n);
            // Only the true size writes to k and n, which are checked below. The other two calls
            // are needed just for their yes or no.
            if (s.exact(-1, from, to, unused, unusedNormal) != hit || s.exact(1, from, to, unused, unusedNormal) != hit)
                continue;
            // A rigid transform keeps fractions along a segment, so k means the same point between
            // a and b as between from and to.
            const btVector3 a = pose.invXform(from), b = pose.invXform(to);
            std::optional<int> first;
            for (int step = 0; step <= STEPS && !first; ++step)
                if (s.inside(a.lerp(b, btScalar(step) / STEPS))) first = step;
            // Step 0 is the start itself, so the ray begins inside and the exact test must report
            // nothing, not the point where the ray leaves.
            if (first == 0) {
                ++startsInside;
                EXPECT_FALSE(hit) << "ray " << i << " starts inside";
                continue;
            }
            ASSERT_EQ(hit, first.has_value()) << "ray " << i;
            if (!hit) {
                ++misses;
                continue;
            }
            ++hits;
            // The sample before the first one inside was still outside, so the entry lies between
            // the two. With first = 1200, k must be above 0.29975 and at most 0.3.
            EXPECT_GT(k, btScalar(*first - 1) / STEPS) << "ray " << i;
            EXPECT_LE(k, btScalar(*first) / STEPS) << "ray " << i;
            // The transposed basis is the inverse rotation, which brings the world normal into the
            // local frame that normalAt expects.
            EXPECT_TRUE(s.normalAt(a.lerp(b, k), pose.getBasis().transpose() * n)) << "ray " << i;
        }
        // The table is only worth something if it holds plenty of each.
        EXPECT_GT(hits, 300);
        EXPECT_GT(misses, 300);
        // The bar is lower here because few starts fall inside: the sphere fills about 0.52 of the
        // cube's 27 units of volume, roughly 78 starts in 4000.
        EXPECT_GT(startsInside, 30);
    }
}

TEST(RayCasterTest, ARayThatStartsInsideStopsShortOrHeadsAwayMisses) {
    const btTransform pose = btTransform::getIdentity();
    const btBoxShape box(btVector3(0.5f, 0.5f, 0.5f));
    const btSphereShape sphere(0.5f);
    struct Case {
        const char* what;
        btVector3 from, to;
    };
    // Both shapes reach 0.5 from the origin along x and y, so one table serves both. The short ray
    // ends 0.1 before the surface, and the one beside passes 0.2 clear of it. The last row has
    // equal ends and thus no direction, which must count as a miss.
    const Case cases[] = {
        {"starts inside", {0.1f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}},
        {"stops short", {-3.0f, 0.0f, 0.0f}, {-0.6f, 0.0f, 0.0f}},
        {"heads away", {-1.0f, 0.0f, 0.0f}, {-3.0f, 0.0f, 0.0f}},
        {"passes beside", {-3.0f, 0.7f, 0.0f}, {3.0f, 0.7f, 0.0f}},
        {"zero length", {-1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        btScalar k = 0;
        btVector3 n;
        EXPECT_FALSE(RayBox(box, pose, c.from, c.to, k, n));
        EXPECT_FALSE(RaySphere(sphere, pose, c.from, c.to, k, n));
    }
}

}  // namespace
