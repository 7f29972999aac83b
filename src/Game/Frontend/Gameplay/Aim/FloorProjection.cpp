/*
 * Solves the ray and plane equation for the crosshair and the touch surface, taking the floor's
 * height from the player's position.
 */
#include "Game/Frontend/Gameplay/Aim/FloorProjection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Camera.h"

namespace Game {

Engine::Vector3 FloorProjection::FloorPoint(const Engine::Camera* camera, Engine::Vector2 screenPoint,
                                            const Engine::Transform& player) {
    const Engine::Vector3 playerPosition = player.Position();
    if (camera) {
        const Engine::Ray ray = camera->ScreenPointToRay(screenPoint);
        const Engine::Vector3 up = Engine::Vec3::Up;
        const float e = glm::dot(ray.direction, up);
        const bool parallel =
            std::fabs(e) < std::max(1e-6f * std::fabs(e), 8.0f * std::numeric_limits<float>::min());
        if (!parallel) {
            // From height 10 with the player at 0, a slope e of -0.5 gives -10 / -0.5 = 20 along
            // the ray; a slope of 0.5 gives -20, behind the ray's start, and ends in the fallback.
            const float distance = (glm::dot(playerPosition, up) - glm::dot(ray.origin, up)) / e;
            if (distance > 0.0f) return ray.GetPoint(distance);
        }
    }
    return playerPosition + player.Forward() * FALLBACK_DISTANCE;
}

}  // namespace Game
