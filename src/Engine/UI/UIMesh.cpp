/*
 * Collects triangles in one vertex list, cut into batches wherever the current texture changes,
 * and clips polygons against a line.
 */
#include "Engine/UI/UIMesh.h"

namespace Engine::UI {

void UIMesh::Clear() {
    _vertices.clear();
    _batches.clear();
    _texture = nullptr;
}

void UIMesh::Push(const UIVertex& v) {
    // Only the last batch is extended, which preserves drawing order: textures A, B, A give three
    // batches.
    if (_batches.empty() || _batches.back().texture != _texture)
        _batches.push_back({_texture, static_cast<int>(_vertices.size()), 0});
    _vertices.push_back(v);
    ++_batches.back().count;
}

void UIMesh::AddTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c) {
    Push(a);
    Push(b);
    Push(c);
}

void UIMesh::AddQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br) {
    // Both triangles share the bl-tr diagonal and wind the same way.
    AddTriangle(bl, tl, tr);
    AddTriangle(tr, br, bl);
}

void UIMesh::AddConvexPolygon(const UIVertex* vertices, int count) {
    // Fans out from vertex 0: four vertices give 0,1,2 and 0,2,3, and fewer than three give
    // nothing.
    for (int i = 1; i + 1 < count; ++i) AddTriangle(vertices[0], vertices[i], vertices[i + 1]);
}

void ClipPolygon(const std::vector<UIVertex>& polygon, Vector2 normal, float offset, std::vector<UIVertex>& out) {
    // Cleared before polygon is read, so the two must be different vectors.
    out.clear();
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const UIVertex& a = polygon[i];
        const UIVertex& b = polygon[(i + 1) % n];
        const float da = glm::dot(normal, a.position) - offset;
        const float db = glm::dot(normal, b.position) - offset;
        if (da >= 0.0f) out.push_back(a);
        if ((da >= 0.0f) != (db >= 0.0f)) {
            // The signs differ here, so the divisor is not zero. Distances 3 and -1 give t = 0.75.
            const float t = da / (da - db);
            out.push_back({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
                           Color::Lerp(a.color, b.color, t)});
        }
    }
    if (out.size() < 3) out.clear();
}

}  // namespace Engine::UI
