/*
 * Lays timestamped points behind a moving object and turns them into triangles for drawing.
 * OnEnable registers the component and lays the first point, then AfterEveryFrame expires old
 * points and adds new ones. AppendRibbon leaves the points unchanged and walks them newest first,
 * starting from the live position.
 */
#include "Engine/Rendering/TrailRenderer.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/RenderRegistry.h"

namespace Engine {

TrailRenderer::~TrailRenderer() { RenderRegistry::TrailRenderers().Remove(_slot); }

void TrailRenderer::Clear() {
    _points.clear();
    _first = 0;
}

void TrailRenderer::PushPoint(const Point& point) {
    if (_points.size() == _points.capacity() && _first > 0) {
        _points.erase(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(_first));
        _first = 0;
    }
    // With maxPoints 64 this reserves 130 slots. While that setting is unchanged, at most 64 are
    // live when the buffer fills, so compaction frees at least 66.
    if (_points.capacity() == 0) _points.reserve(2 * static_cast<size_t>(std::max(2, _settings.maxPoints)) + 2);
    _points.push_back(point);
}

void TrailRenderer::OnEnable() {
    RenderRegistry::TrailRenderers().Add(this, _slot);
    Clear();
    PushPoint({GetTransform().Position(), Time::TimeSinceStart()});
}

void TrailRenderer::OnDisable() {
    RenderRegistry::TrailRenderers().Remove(_slot);
    Clear();
}

void TrailRenderer::AfterEveryFrame() {
    const double now = Time::TimeSinceStart();
    while (!Points().empty() && now - Points().front().time > _settings.time) PopOldest();
    const Vector3 head = GetTransform().Position();
    const float minDistance = _settings.minVertexDistance;
    if (Points().empty() || glm::distance2(Points().back().position, head) >= minDistance * minDistance)
        PushPoint({head, now});
    while (static_cast<int>(Points().size()) > std::max(2, _settings.maxPoints)) PopOldest();
}

void TrailRenderer::AppendRibbon(const Vector3& cameraPosition, std::vector<ColorVertex>& out) const {
    const std::span<const Point> points = Points();
    if (_slot < 0 || points.empty()) return;
    const double now = Time::TimeSinceStart();
    const Vector3 head = GetTransform().Position();
    // Newest first: the live head, then the laid points back to the oldest.
    std::vector<std::pair<Vector3, float>>& chain = _chain;
    chain.clear();
    chain.push_back({head, 0.0f});
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        // A point on top of the previous one would give no direction for the cross product below.
        if (glm::distance2(it->position, chain.back().first) < 1e-10f) continue;
        // With time 0.25, a point laid 0.1 seconds ago gets 0.4; a zero time counts as fully aged
        // instead of dividing by zero.
        const float age = _settings.time > 0.0f ? static_cast<float>((now - it->time) / _settings.time) : 1.0f;
        chain.push_back({it->position, Clamp01(age)});
    }
    if (chain.size() < 2) return;

    auto edge = [&](size_t i, Vector3& left, Vector3& right, Color& color) {
        const Vector3 p = chain[i].first;
        // The oldest entry has no successor and reuses the segment before it, which is why the
        // chain needs two entries.
        const Vector3 along = i + 1 < chain.size() ? chain[i].first - chain[i + 1].first
                                                   : chain[i - 1].first - chain[i].first;
        Vector3 side = glm::cross(along, cameraPosition - p);
        const float len = glm::length(side);
        // The cross product vanishes when the trail runs straight towards the camera, so a fixed
        // axis avoids dividing by zero.
        side = len > 1e-8f ? side / len : Vector3(1.0f, 0.0f, 0.0f);
        const float t = chain[i].second;
        const float halfWidth = 0.5f * Lerp(_settings.startWidth, _settings.endWidth, t);
        left = p - side * halfWidth;
        right = p + side * halfWidth;
        color = Color::Lerp(_settings.startColor, _settings.endColor, t);
    };
    Vector3 l0, r0, l1, r1;
    Color c0, c1;
    edge(0, l0, r0, c0);
    for (size_t i = 1; i < chain.size(); ++i) {
        edge(i, l1, r1, c1);
        // Two triangles per segment share the l0 to r1 diagonal, so three chain entries append 12
        // vertices.
        out.insert(out.end(), {{l0, c0}, {r0, c0}, {r1, c1}, {l0, c0}, {r1, c1}, {l1, c1}});
        l0 = l1, r0 = r1, c0 = c1;
    }
}

}  // namespace Engine
