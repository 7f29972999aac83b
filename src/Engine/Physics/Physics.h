#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Physics/IPhysicsQueries.h"

namespace Engine {

class PhysicsWorld;

// Queries for game code, against the PhysicsWorld of the current runtime. Without a runtime or a
// world they find nothing.
class Physics {
public:
    static constexpr std::uint32_t ALL_LAYERS = IPhysicsQueries::ALL_LAYERS;

    static PhysicsWorld* World();
    static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                             std::uint32_t layerMask = ALL_LAYERS,
                                             QueryTriggers triggers = QueryTriggers::Collide);
};

}  // namespace Engine
