/*
 * Sends a ray through Bullet's broadphase and tests the bodies it reaches. CastRay builds a
 * RayCaster, the broadphase hands it candidates through process, and boxes and spheres get the
 * exact tests here. Hits end in the caller's result, whose closest fraction decides whether a
 * later one still counts. Fractions run from 0 at `from` to 1 at `to`.
 */
#include "Engine/Physics/RayCaster.h"

#include <utility>

namespace Engine {

bool RayBox(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& to,
            btScalar& fraction, btVector3& normal) {
    // In the box's own space its faces line up with the axes. The pose is rigid, so the fraction
    // found here also holds in the world. With half size 1 and a ray from x = -3 to x = 1, d is 4,
    // t0 is 0.5 and t1 is 1: it enters at 0.5 through the -x face.
    const btVector3 a = pose.invXform(from), d = pose.invXform(to) - a;
    const btVector3 half = box.getHalfExtentsWithMargin();
    btScalar enter = 0, leave = 1;
    int axis = -1;
    btScalar side = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces would divide by about zero; it either misses
        // outright or the axis sets no limit.
        if (btFabs(d[i]) < SIMD_EPSILON) {
            if (btFabs(a[i]) > half[i]) return false;
            continue;
        }
        const btScalar inv = btScalar(1) / d[i];
        btScalar t0 = (-half[i] - a[i]) * inv, t1 = (half[i] - a[i]) * inv;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            axis = i;
            side = d[i] > 0 ? btScalar(-1) : btScalar(1);
        }
        if (t1 < leave) leave = t1;
        // Also rejects a box behind the start (leave below 0) or past the end (enter above 1).
        if (enter > leave) return false;
    }
    if (axis < 0) return false;  // starts inside (or on) the box
    btVector3 n(0, 0, 0);
    n[axis] = side;
    fraction = enter;
    normal = pose.getBasis() * n;
    return true;
}

bool RaySphere(const btSphereShape& sphere, const btTransform& pose, const btVector3& from, const btVector3& to,
               btScalar& fraction, btVector3& normal) {
    const btScalar r = sphere.getRadius();
    const btVector3 m = from - pose.getOrigin(), d = to - from;
    const btScalar c = m.length2() - r * r;
    if (c <= 0) return false;  // starts inside
    // Half-b form of the quadratic for |m + d * t| = r. With r = 1 at the origin and a ray from x
    // = -3 to x = 1: c = 8, b = -12, dd = 16, disc = 16, so t = (12 - 4) / 16 = 0.5.
    const btScalar b = m.dot(d), dd = d.length2();
    if (b >= 0 || dd <= 0) return false;  // heading away
    const btScalar disc = b * b - dd * c;
    if (disc < 0) return false;
    const btScalar t = (-b - btSqrt(disc)) / dd;
    if (t > 1) return false;
    fraction = t;
    normal = (m + d * t).normalized();
    return true;
}

namespace {

// The broadphase side of btCollisionWorld::rayTest, with the exact tests where they apply.
struct RayCaster : btBroadphaseRayCallback {
    RayCaster(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result)
        : _from(from), _to(to), _result(result) {
        _fromPose.setIdentity();
        _fromPose.setOrigin(from);
        _toPose.setIdentity();
        _toPose.setOrigin(to);
        // The unit direction makes m_lambda_max the ray's length, the unit in which the broadphase
        // bounds its walk.
        const btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0 ? 1u : 0u;
        }
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (_result.m_closestHitFraction == btScalar(0)) return false;  // nothing can be closer
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!_result.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        btScalar fraction = 1;
        btVector3 normal;
        bool hit = false;
        switch (shape->getShapeType()) {
            case BOX_SHAPE_PROXYTYPE:
                hit = RayBox(*static_cast<const btBoxShape*>(shape), pose, _from, _to, fraction, normal);
                break;
            case SPHERE_SHAPE_PROXYTYPE:
                hit = RaySphere(*static_cast<const btSphereShape*>(shape), pose, _from, _to, fraction, normal);
                break;
            default:
                // Reports to _result by itself, so it must skip the shared reporting below.
                btCollisionWorld::rayTestSingle(_fromPose, _toPose, object, shape, pose, _result);
                return true;
        }
        if (hit && fraction < _result.m_closestHitFraction) {
            // The normal is already in world space, hence the `true` on the next line.
            btCollisionWorld::LocalRayResult local(object, nullptr, normal, fraction);
            _result.addSingleResult(local, true);
        }
        return true;
    }

    btVector3 _from, _to;
    btTransform _fromPose, _toPose;
    btCollisionWorld::RayResultCallback& _result;
};

}  // namespace

void CastRay(btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& result) {
    RayCaster caster(from, to, result);
    world.getBroadphase()->rayTest(from, to, caster);
}

}  // namespace Engine
