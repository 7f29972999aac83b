#pragma once

// Internal to the physics module: rays through the world with exact tests for boxes and spheres.

#include <btBulletDynamicsCommon.h>

namespace Engine {

// Traces a ray from `from` to `to` as btCollisionWorld::rayTest does (same broadphase walk, same
// callback), but meets boxes and spheres with an exact slab or quadratic test instead of Bullet's
// general iterative convex cast, which costs far more and is only good to about a hundredth of a
// unit. Every enemy casts a ray each frame, so this is most of what a crowded field spends on
// queries. Other shapes go to Bullet's own test. As with Bullet, a shape the ray starts inside is
// never hit.
void CastRay(btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& result);

// The exact tests alone, in the shape's world pose: the fraction of from..to where the ray enters
// the shape and the world normal there, or false when it misses or starts inside.
bool RayBox(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& to,
            btScalar& fraction, btVector3& normal);
bool RaySphere(const btSphereShape& sphere, const btTransform& pose, const btVector3& from, const btVector3& to,
               btScalar& fraction, btVector3& normal);

}  // namespace Engine
