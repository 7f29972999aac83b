/*
 * Tracks the enabled cameras and converts between world space, GL clip space and screen pixels.
 * WorldToScreenPoint works straight from the object's position and rotation rather than through
 * the matrices; the way back goes through ScreenToNdc and CameraSpacePoint, after which the same
 * pose is applied. ScreenToPlanePoint builds on the ray from ScreenPointToRay. Aspect and pixel
 * size are read from Screen at the time of the call, so results follow its current size.
 */
#include "Engine/Rendering/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Screen.h"

namespace Engine {

Camera* Camera::Main() {
    for (Camera* c : _enabled)
        if (c->Object().CompareTag(MAIN_TAG)) return c;
    return _enabled.empty() ? nullptr : _enabled.front();
}

// Erasing finds nothing when OnDisable already took the camera out, which is harmless; otherwise
// it keeps Main from handing out a dead pointer.
Camera::~Camera() { std::erase(_enabled, this); }

void Camera::OnEnable() { _enabled.push_back(this); }
void Camera::OnDisable() { std::erase(_enabled, this); }

void Camera::SetClipPlanes(float nearClip, float farClip) {
    _near = nearClip;
    _far = farClip;
}

float Camera::Aspect() const { return Screen::Aspect(); }

Matrix4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    // The world is left-handed (forward +z); GL's eye space looks down -z, hence the z flip.
    const Matrix4 flipZ = glm::scale(Matrix4(1.0f), Vector3(1.0f, 1.0f, -1.0f));
    const Matrix4 pose = glm::translate(Matrix4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return flipZ * glm::inverse(pose);
}

Matrix4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (_projection == Projection::Orthographic) {
        const float h = _orthographicSize, w = _orthographicSize * aspect;
        return glm::ortho(-w, w, -h, h, _near, _far);
    }
    return glm::perspective(glm::radians(_fieldOfView), aspect, _near, _far);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Transform& t = GetTransform();
    const Vector3 local = glm::inverse(t.Rotation()) * (world - t.Position());
    const float depth = local.z;
    Vector2 ndc;
    if (_projection == Projection::Orthographic) {
        ndc = {local.x / (_orthographicSize * Aspect()), local.y / _orthographicSize};
    } else {
        const float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f);
        // Points on the camera plane have no projection; keep the result finite.
        const float z = std::abs(depth) < 1e-6f ? 1e-6f : depth;
        // With a 60 degree view tanHalf is about 0.577, so a point 10 ahead and 5.77 up lands at y
        // = 1, the top edge. Behind the camera z is negative and mirrors both axes; callers tell
        // by the returned depth.
        ndc = {local.x / (z * tanHalf * Aspect()), local.y / (z * tanHalf)};
    }
    return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(Screen::Width()),
            (ndc.y + 1.0f) * 0.5f * static_cast<float>(Screen::Height()), depth};
}

Vector2 Camera::ScreenToNdc(const Vector2& screen) const {
    return {screen.x / static_cast<float>(Screen::Width()) * 2.0f - 1.0f,
            screen.y / static_cast<float>(Screen::Height()) * 2.0f - 1.0f};
}

Vector3 Camera::CameraSpacePoint(const Vector2& ndc, float depth) const {
    if (_projection == Projection::Orthographic)
        return {ndc.x * _orthographicSize * Aspect(), ndc.y * _orthographicSize, depth};
    const float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f);
    // Undoes the division in WorldToScreenPoint: the offset grows with depth, and at depth 0 each
    // screen point falls on the camera itself.
    return {ndc.x * tanHalf * Aspect() * depth, ndc.y * tanHalf * depth, depth};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * CameraSpacePoint(ScreenToNdc({screen.x, screen.y}), screen.z);
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const Transform& t = GetTransform();
    const Vector2 ndc = ScreenToNdc(screen);
    const Vector3 nearPoint = CameraSpacePoint(ndc, _near);
    // Orthographic rays all run parallel to forward. In perspective the camera is the origin of
    // this space, so the near point is also the direction, which needs a non-zero near distance.
    const Vector3 dir = _projection == Projection::Orthographic ? Vector3(0.0f, 0.0f, 1.0f) : glm::normalize(nearPoint);
    return {t.Position() + t.Rotation() * nearPoint, glm::normalize(t.Rotation() * dir)};
}

std::optional<Vector3> Camera::ScreenToPlanePoint(const Vector2& screen, float planeY) const {
    const Ray ray = ScreenPointToRay(screen);
    if (std::abs(ray.direction.y) < 1e-6f) return std::nullopt;
    // From a height of 10 with direction.y = -0.5, the plane y = 0 is (0 - 10) / -0.5 = 20 units
    // along the ray.
    const float distance = (planeY - ray.origin.y) / ray.direction.y;
    if (distance < 0.0f) return std::nullopt;
    return ray.GetPoint(distance);
}

}  // namespace Engine
