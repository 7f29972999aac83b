#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace Engine::UI {

class TextureSource;

// A vertex in an element's local units.
struct UIVertex {
    Vector2 position{0.0f};
    Vector2 uv{0.0f};
    Color color;
};

// Triangles an element produces in its local space, grouped into runs that share one texture
// (none means plain white).
class UIMesh {
public:
    struct Batch {
        const TextureSource* texture = nullptr;
        int first = 0;
        int count = 0;
    };

    void Clear();
    void SetTexture(const TextureSource* texture) { _texture = texture; }
    void AddTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c);
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br);
    // A convex polygon in either winding, as a fan.
    void AddConvexPolygon(const UIVertex* vertices, int count);

    const std::vector<UIVertex>& Vertices() const { return _vertices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    void Push(const UIVertex& v);

    std::vector<UIVertex> _vertices;
    std::vector<Batch> _batches;
    const TextureSource* _texture = nullptr;
};

// Keeps the part of a convex polygon where dot(normal, position) >= offset, interpolating uv and
// colour on cut edges.
void ClipPolygon(const std::vector<UIVertex>& polygon, Vector2 normal, float offset, std::vector<UIVertex>& out);

}  // namespace Engine::UI
