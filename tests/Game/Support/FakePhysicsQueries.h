#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/DependencyInjection/Interfaces.h"
#include "Engine/Physics/IPhysicsQueries.h"

namespace GameTest {

// Bodies as points on lanes: a ray along -z hits a body on the same x whose z lies strictly
// between the origin and the maximum distance. Records every query.
class FakePhysicsQueries : public Engine::IPhysicsQueries {
public:
    using Interfaces = Engine::Interfaces<Engine::IPhysicsQueries>;

    struct Query {
        Engine::Vector3 origin, direction;
        float maxDistance;
        std::uint32_t layerMask;
        Engine::QueryTriggers triggers;
    };

    std::optional<Engine::RaycastHit> Raycast(const Engine::Vector3& origin, const Engine::Vector3& direction,
                                              float maxDistance, std::uint32_t layerMask,
                                              Engine::QueryTriggers triggers) const override {
        queries.push_back({origin, direction, maxDistance, layerMask, triggers});
        for (const auto& body : bodies) {
            const float ahead = origin.z - body.z;
            if (body.x == origin.x && ahead > 0.0f && ahead < maxDistance) {
                Engine::RaycastHit hit;
                hit.point = body;
                hit.distance = ahead;
                return hit;
            }
        }
        return std::nullopt;
    }

    std::vector<Engine::Vector3> bodies;
    mutable std::vector<Query> queries;
};

}  // namespace GameTest
