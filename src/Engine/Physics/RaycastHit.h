#pragma once

#include <cstdint>

#include "Engine/Core/Math.h"

namespace Engine {

class Collider;
class SceneObject;

// Whether a query reports trigger colliders.
enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // unit surface normal at the hit, facing the ray's origin side
    float distance = 0.0f;  // from the ray's origin along its (normalised) direction
    Collider* collider = nullptr;
    SceneObject* object = nullptr;  // the collider's scene object
};

}  // namespace Engine
