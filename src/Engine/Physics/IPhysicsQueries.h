#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Core/Math.h"
#include "Engine/Physics/RaycastHit.h"

namespace Engine {

// The queries plain model objects may make of the physics world; a fake stands in for it in tests.
class IPhysicsQueries {
public:
    static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;

    virtual ~IPhysicsQueries() = default;
    // The closest collider on one of the layers in `layerMask` that the ray meets within
    // `maxDistance`. A collider the ray starts inside is not hit. A zero direction or a distance of
    // zero or less hits nothing.
    virtual std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                              std::uint32_t layerMask, QueryTriggers triggers) const = 0;
};

}  // namespace Engine
