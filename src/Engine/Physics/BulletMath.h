#pragma once

// Conversions between the engine's glm types and Bullet's. Internal to the physics module.

#include <btBulletDynamicsCommon.h>

#include "Engine/Core/Math.h"

namespace Engine::PhysicsMath {

inline btVector3 ToBullet(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 ToEngine(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBullet(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion ToEngine(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

}  // namespace Engine::PhysicsMath
