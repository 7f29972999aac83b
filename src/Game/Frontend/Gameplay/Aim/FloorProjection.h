#pragma once

#include "Engine/Core/Math.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Game {

// Where a screen point lands on the floor: the camera ray through it meets the horizontal plane
// through the player. A ray parallel to that plane or pointing away from it (the sky) gives the
// point 5 units in front of the player instead; so does a missing camera.
class FloorProjection {
public:
    static constexpr float FALLBACK_DISTANCE = 5.0f;

    static Engine::Vector3 FloorPoint(const Engine::Camera* camera, Engine::Vector2 screenPoint, const Engine::Transform& player);
};

}  // namespace Game
