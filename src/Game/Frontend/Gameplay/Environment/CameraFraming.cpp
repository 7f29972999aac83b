#include "Game/Frontend/Gameplay/Environment/CameraFraming.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "Game/Backend/Gameplay/Configs/Scene/ArenaSettings.h"

namespace Game {

namespace {

using Engine::Vector3;

// The search range for the camera's distance from its target, and how close the answer gets.
constexpr float MIN_DISTANCE = 0.5f, MAX_DISTANCE = 1000.0f;
constexpr int SEARCH_STEPS = 40;

bool AllInView(const ArenaCameraSettings& camera, const std::array<Vector3, 8>& points, const Vector3& position,
               const Vector3& forward, float aspect) {
    const Vector3 right = glm::normalize(glm::cross(forward, Engine::Vec3::Up));
    const Vector3 up = glm::cross(right, forward);
    const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    // Margins are fractions of the screen; normalised device coordinates span 2.
    const float side = 1.0f - 2.0f * camera.marginSide;
    const float top = 1.0f - 2.0f * camera.marginTop;
    const float bottom = -1.0f + 2.0f * camera.marginBottom;
    for (const Vector3& p : points) {
        const Vector3 v = p - position;
        const float depth = glm::dot(v, forward);
        if (depth <= camera.nearClip) return false;
        const float x = glm::dot(v, right) / (depth * tanHalf * aspect);
        const float y = glm::dot(v, up) / (depth * tanHalf);
        if (std::abs(x) > side || y > top || y < bottom) return false;
    }
    return true;
}

}  // namespace

std::array<Vector3, 8> CameraFraming::FieldCorners(const ArenaSettings& field) {
    const float t = field.walls.thickness;
    const float x = field.HalfWidth() + t, nearZ = field.nearZ - t, farZ = field.farZ + t, h = field.walls.height;
    return {Vector3(-x, 0, nearZ), Vector3(x, 0, nearZ), Vector3(-x, 0, farZ), Vector3(x, 0, farZ),
            Vector3(-x, h, nearZ), Vector3(x, h, nearZ), Vector3(-x, h, farZ), Vector3(x, h, farZ)};
}

CameraFraming::Pose CameraFraming::Fit(const ArenaCameraSettings& camera, const ArenaSettings& field, float aspect) {
    const float pitch = glm::radians(camera.pitch);
    // Straight down would leave the camera without a horizontal right; a hair off is the same picture.
    const Vector3 forward = glm::normalize(Vector3(0.0f, -std::sin(pitch), std::max(std::cos(pitch), 1e-3f)));
    const Vector3 target{0.0f, 0.0f, camera.lookAtZ};
    const auto corners = FieldCorners(field);
    if (aspect <= 0.0f) aspect = 1.0f;
    // Backing off only ever brings points toward the centre, so the smallest fitting distance is
    // found by halving.
    float low = MIN_DISTANCE, high = MAX_DISTANCE;
    for (int i = 0; i < SEARCH_STEPS; ++i) {
        const float mid = 0.5f * (low + high);
        if (AllInView(camera, corners, target - forward * mid, forward, aspect))
            high = mid;
        else
            low = mid;
    }
    return {target - forward * high, target};
}

}  // namespace Game
