#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Rendering/Ray.h"

namespace Engine {

enum class Projection { Perspective, Orthographic };

// Looks along its object's forward (+z) with its up (+y); the object's scale is ignored. Screen
// coordinates are pixels of the whole Screen with the origin at the lower left.
class Camera : public Component {
public:
    static constexpr const char* MAIN_TAG = "MainCamera";

    ~Camera() override;

    // The first enabled camera tagged "MainCamera", else the first enabled camera, in the order they
    // were enabled; null when none is enabled. The renderer draws through this one.
    static Camera* Main();
    static const std::vector<Camera*>& Enabled() { return _enabled; }

    Projection GetProjection() const { return _projection; }
    void SetProjection(Projection projection) { _projection = projection; }
    // Vertical field of view in degrees (perspective).
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // Half the visible height in world units (orthographic).
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    float NearClip() const { return _near; }
    float FarClip() const { return _far; }
    void SetClipPlanes(float nearClip, float farClip);
    const Color& BackgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& color) { _background = color; }

    float Aspect() const;
    // Camera-relative axes as GL expects them (looking down -z).
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Matrix4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    // x, y in pixels; z is the distance in front of the camera along its forward, in world units
    // (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The inverse: screen x, y in pixels at distance z in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const Vector2& screen) const;
    // Where the ray through the screen point meets the horizontal plane y = planeY; none when the
    // ray runs parallel to it or the plane lies behind the camera.
    std::optional<Vector3> ScreenToPlanePoint(const Vector2& screen, float planeY) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Camera-space direction (x right, y up, z forward) scaled so that z = 1, for a screen point.
    Vector2 ScreenToNdc(const Vector2& screen) const;
    Vector3 CameraSpacePoint(const Vector2& ndc, float depth) const;

    static inline std::vector<Camera*> _enabled;

    Projection _projection = Projection::Perspective;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    Color _background = Color::FromBytes(30, 34, 48);
};

}  // namespace Engine
