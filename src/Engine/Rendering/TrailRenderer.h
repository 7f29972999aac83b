#pragma once

#include <deque>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Rendering/RenderDevice.h"

namespace Engine {

struct TrailSettings {
    float time = 0.25f;  // seconds a point stays
    float startWidth = 0.25f, endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    float minVertexDistance = 0.1f;
    int maxPoints = 64;
};

// A fading ribbon behind a moving object. It exists only while active and enabled: turning it off
// drops the trail, and turning it on starts a fresh one at the current position, so a pooled
// object that jumps while hidden leaves no streak.
class TrailRenderer : public Component {
public:
    struct Point {
        Vector3 position;
        double time;  // scaled seconds since start-up when it was laid
    };

    explicit TrailRenderer(TrailSettings settings = {}) : _settings(settings) {}
    ~TrailRenderer() override;

    TrailSettings& Settings() { return _settings; }
    void Clear();
    // Points laid so far, oldest first; the object's current position is the live head.
    const std::deque<Point>& Points() const { return _points; }
    bool IsVisible() const { return _slot >= 0 && !_points.empty(); }

    // Ribbon triangles, facing the camera, from the oldest point to the current position.
    void AppendRibbon(const Vector3& cameraPosition, std::vector<ColorVertex>& out) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void AfterEveryFrame() override;

private:
    TrailSettings _settings;
    std::deque<Point> _points;
    int _slot = -1;
};

}  // namespace Engine
