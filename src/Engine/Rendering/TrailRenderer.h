#pragma once

#include <span>
#include <utility>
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
    std::span<const Point> Points() const { return {_points.data() + _first, _points.size() - _first}; }
    bool IsVisible() const { return _slot >= 0 && !Points().empty(); }

    // Ribbon triangles, facing the camera, from the oldest point to the current position.
    void AppendRibbon(const Vector3& cameraPosition, std::vector<ColorVertex>& out) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void AfterEveryFrame() override;

private:
    void PushPoint(const Point& point);
    void PopOldest() { ++_first; }

    TrailSettings _settings;
    // The live points are _points[_first..]; dropped ones are squeezed out only when the buffer is
    // full, so a steady trail never allocates.
    std::vector<Point> _points;
    size_t _first = 0;
    // Ribbon scratch (position, age fraction), kept between frames.
    mutable std::vector<std::pair<Vector3, float>> _chain;
    int _slot = -1;
};

}  // namespace Engine
