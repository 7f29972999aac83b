/*
 * Forwards a ray query to the current runtime's PhysicsWorld, which is looked up again on every
 * call, so no pointer outlives a runtime; no world gives an empty result.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

PhysicsWorld* Physics::World() { return Runtime::HasCurrent() ? Runtime::Current().GetSystem<PhysicsWorld>() : nullptr; }

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           std::uint32_t layerMask, QueryTriggers triggers) {
    PhysicsWorld* world = World();
    if (!world) return std::nullopt;
    return world->Raycast(origin, direction, maxDistance, layerMask, triggers);
}

}  // namespace Engine
