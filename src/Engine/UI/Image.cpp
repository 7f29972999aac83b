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

void Image::SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

void Image::Populate(UIMesh& mesh, const PopulateContext& context) {
    const LocalRect rect = Rect().Rect();
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) return;
    if (_fillMethod != FillMethod::None && _fillAmount <= 0.0f) return;
    BuildShapePieces(_shape, rect, _cornerRadius, _ringThickness, context.pixelsPerUnit, _pieces);
    const Color color = DrawColor();
    mesh.SetTexture(_sprite.get());
    for (const auto& piece : _pieces) {
        _scratch.clear();
        for (const Vector2& p : piece) {
            // Sprites stretch over the rectangle; v = 0 is the sprite's top row.
            const Vector2 uv((p.x - rect.x) / rect.width, 1.0f - (p.y - rect.y) / rect.height);
            _scratch.push_back({p, uv, color});
        }
        ClipToFill(rect, _scratch, _clipped);
        for (const auto& polygon : _clipped)
            mesh.AddConvexPolygon(polygon.data(), static_cast<int>(polygon.size()));
    }
}

void Image::ClipToFill(const LocalRect& rect, std::vector<UIVertex>& polygon,
                       std::vector<std::vector<UIVertex>>& out) const {
    out.clear();
    const float amount = _fillAmount;
    if (_fillMethod == FillMethod::None || amount >= 1.0f) {
        out.push_back(polygon);
        return;
    }
    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        const bool horizontal = _fillMethod == FillMethod::Horizontal;
        const bool fromEnd = horizontal ? _fillOrigin == FillOrigin::Right : _fillOrigin == FillOrigin::Top;
        const float lo = horizontal ? rect.x : rect.y;
        const float length = horizontal ? rect.width : rect.height;
        const Vector2 axis = horizontal ? Vector2(1.0f, 0.0f) : Vector2(0.0f, 1.0f);
        auto& clipped = out.emplace_back();
        if (fromEnd)
            ClipPolygon(polygon, axis, lo + length * (1.0f - amount), clipped);
        else
            ClipPolygon(polygon, -axis, -(lo + length * amount), clipped);
        if (clipped.empty()) out.pop_back();
        return;
    }
    // Radial: the swept wedge, cut into pieces of at most a quarter turn so each is the
    // intersection of two half-planes through the centre.
    const Vector2 c = rect.Center();
    const float start = StartAngle(_fillOrigin);
    const float sweep = amount * 2.0f * PI;
    const float a0 = _fillClockwise ? start - sweep : start;
    const int parts = std::max(1, static_cast<int>(std::ceil(sweep / (0.5f * PI))));
    std::vector<UIVertex> half;
    for (int i = 0; i < parts; ++i) {
        const float from = a0 + sweep * static_cast<float>(i) / static_cast<float>(parts);
        const float to = a0 + sweep * static_cast<float>(i + 1) / static_cast<float>(parts);
        const Vector2 d0(std::cos(from), std::sin(from)), d1(std::cos(to), std::sin(to));
        const Vector2 n0(-d0.y, d0.x), n1(d1.y, -d1.x);
        ClipPolygon(polygon, n0, glm::dot(n0, c), half);
        if (half.empty()) continue;
        auto& clipped = out.emplace_back();
        ClipPolygon(half, n1, glm::dot(n1, c), clipped);
        if (clipped.empty()) out.pop_back();
    }
}

}  // namespace Engine::UI
