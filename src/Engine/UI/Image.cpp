/*
 * Turns a shape into textured, coloured polygons cut down to the filled part. Populate gets convex
 * outlines from BuildShapePieces, gives each point a texture coordinate and colour, and passes
 * each piece through ClipToFill, which leaves its results in _clipped for Populate to add to the
 * mesh. Clipping a convex piece by half-planes keeps it convex, as AddConvexPolygon needs. The
 * buffers are members shared by successive pieces, so a piece's polygons must be added before the
 * next one is clipped.
 */
#include "Engine/UI/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/UI/UIRect.h"

namespace Engine::UI {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0.0f;
        case FillOrigin::Top: return 0.5f * PI;
        case FillOrigin::Left: return PI;
        case FillOrigin::Bottom: return 1.5f * PI;
    }
    return 0.0f;
}

}  // namespace

void Image::SetFillAmount(float amount) { Set(_fillAmount, Clamp01(amount)); }

void Image::Populate(UIMesh& mesh, const PopulateContext& context) {
    const LocalRect rect = Rect().Rect();
    // Negated comparisons also stop NaN sizes here, ahead of the divisions by width and height.
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) return;
    if (_fillMethod != FillMethod::None && _fillAmount <= 0.0f) return;
    _pieceCount = BuildShapePieces(_shape, rect, _cornerRadius, _ringThickness, context.pixelsPerUnit, _pieces);
    const Color color = DrawColor();
    mesh.SetTexture(_sprite.get());
    for (int p = 0; p < _pieceCount; ++p) {
        const auto& piece = _pieces[static_cast<size_t>(p)];
        _scratch.clear();
        for (const Vector2& p : piece) {
            // Sprites stretch over the rectangle; v = 0 is the sprite's top row.
            const Vector2 uv((p.x - rect.x) / rect.width, 1.0f - (p.y - rect.y) / rect.height);
            _scratch.push_back({p, uv, color});
        }
        ClipToFill(rect, _scratch);
        for (int i = 0; i < _clippedCount; ++i) {
            const auto& polygon = _clipped[static_cast<size_t>(i)];
            mesh.AddConvexPolygon(polygon.data(), static_cast<int>(polygon.size()));
        }
    }
}

void Image::ClipToFill(const LocalRect& rect, std::vector<UIVertex>& polygon) {
    _clippedCount = 0;
    // The next output polygon, reusing a kept buffer; Drop takes back one that came out empty.
    auto next = [this]() -> std::vector<UIVertex>& {
        if (static_cast<size_t>(_clippedCount) == _clipped.size()) _clipped.emplace_back();
        return _clipped[static_cast<size_t>(_clippedCount++)];
    };
    // Works only directly after next(), because it gives back the last slot handed out.
    auto dropIfEmpty = [this](const std::vector<UIVertex>& clipped) {
        if (clipped.empty()) --_clippedCount;
    };
    const float amount = _fillAmount;
    if (_fillMethod == FillMethod::None || amount >= 1.0f) {
        next().assign(polygon.begin(), polygon.end());
        return;
    }
    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        const bool horizontal = _fillMethod == FillMethod::Horizontal;
        const bool fromEnd = horizontal ? _fillOrigin == FillOrigin::Right : _fillOrigin == FillOrigin::Top;
        const float lo = horizontal ? rect.x : rect.y;
        const float length = horizontal ? rect.width : rect.height;
        const Vector2 axis = horizontal ? Vector2(1.0f, 0.0f) : Vector2(0.0f, 1.0f);
        auto& clipped = next();
        // Both calls keep points whose dot product with the normal reaches the limit. With x = 0,
        // width 200 and amount 0.25, a fill from the right keeps x >= 150, and one from the left
        // keeps -x >= -50, which is x <= 50.
        if (fromEnd)
            ClipPolygon(polygon, axis, lo + length * (1.0f - amount), clipped);
        else
            ClipPolygon(polygon, -axis, -(lo + length * amount), clipped);
        dropIfEmpty(clipped);
        return;
    }
    // Radial: the swept wedge, cut into pieces of at most a quarter turn so each is the
    // intersection of two half-planes through the centre.
    const Vector2 c = rect.Center();
    const float start = StartAngle(_fillOrigin);
    const float sweep = amount * 2.0f * PI;
    // The wedge is walked counter-clockwise either way, so a clockwise sweep begins at its far
    // end: a quarter fill from Top covers 0 to 90 degrees.
    const float a0 = _fillClockwise ? start - sweep : start;
    // An amount of 0.6 sweeps 216 degrees, and ceil(2.4) gives 3 parts of 72 degrees each.
    const int parts = std::max(1, static_cast<int>(std::ceil(sweep / (0.5f * PI))));
    std::vector<UIVertex>& half = _half;
    for (int i = 0; i < parts; ++i) {
        const float from = a0 + sweep * static_cast<float>(i) / static_cast<float>(parts);
        const float to = a0 + sweep * static_cast<float>(i + 1) / static_cast<float>(parts);
        const Vector2 d0(std::cos(from), std::sin(from)), d1(std::cos(to), std::sin(to));
        // Both normals point into the wedge: n0 is d0 turned a quarter left, n1 is d1 turned a
        // quarter right.
        const Vector2 n0(-d0.y, d0.x), n1(d1.y, -d1.x);
        ClipPolygon(polygon, n0, glm::dot(n0, c), half);
        if (half.empty()) continue;
        auto& clipped = next();
        ClipPolygon(half, n1, glm::dot(n1, c), clipped);
        dropIfEmpty(clipped);
    }
}

}  // namespace Engine::UI
