/*
 * Builds the outlines of UI shapes as convex point lists. BuildShapePieces takes emptied buffers
 * from the caller's vector and returns how many it used, which is zero for a ring without
 * thickness. Curves are sampled with a segment count based on their on-screen size, so they get
 * finer as they are drawn larger, within fixed limits.
 */
#include "Engine/UI/ImageShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::UI {

namespace {

constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
constexpr float HALF_PI = 0.5f * std::numbers::pi_v<float>;

// About one segment per four screen pixels of arc.
int SegmentsFor(float radius, float pixelsPerUnit, int minimum, int maximum) {
    const float arcPixels = radius * pixelsPerUnit * TWO_PI;
    // Radius 50 at one pixel per unit has about 314 pixels of arc, giving 79 segments before the
    // clamp.
    return std::clamp(static_cast<int>(std::ceil(arcPixels / 4.0f)), minimum, maximum);
}

void Rectangle(const LocalRect& r, std::vector<Vector2>& out) {
    out.push_back({r.x, r.y});
    out.push_back({r.x + r.width, r.y});
    out.push_back({r.x + r.width, r.y + r.height});
    out.push_back({r.x, r.y + r.height});
}

}  // namespace

int BuildShapePieces(ImageShape shape, const LocalRect& rect, float cornerRadius, float ringThickness,
                     float pixelsPerUnit, std::vector<std::vector<Vector2>>& pieces) {
    size_t count = 0;
    // The returned reference holds only until the following call, since growing the outer vector
    // can move its elements. Finish one piece before asking for another.
    auto next = [&]() -> std::vector<Vector2>& {
        if (count == pieces.size()) pieces.emplace_back();
        auto& piece = pieces[count++];
        piece.clear();
        return piece;
    };
    const Vector2 center = rect.Center();
    const float rx = rect.width * 0.5f, ry = rect.height * 0.5f;
    switch (shape) {
        case ImageShape::Rectangle: {
            Rectangle(rect, next());
            break;
        }
        case ImageShape::RoundedRectangle: {
            // Half the shorter side is the limit, so that neighbouring corners cannot overlap: a
            // 100 x 40 rectangle gets a radius of at most 20.
            const float r = std::min({cornerRadius, rx, ry});
            auto& out = next();
            if (r <= 0.0f) {
                Rectangle(rect, out);
                break;
            }
            // Segments per corner, a quarter of the full circle's: radius 16 at scale 1 gives 26 /
            // 4 = 6.
            const int k = std::max(2, SegmentsFor(r, pixelsPerUnit, 8, 64) / 4);
            const Vector2 corners[4] = {{rect.x + rect.width - r, rect.y + r},
                                        {rect.x + rect.width - r, rect.y + rect.height - r},
                                        {rect.x + r, rect.y + rect.height - r},
                                        {rect.x + r, rect.y + r}};
            for (int c = 0; c < 4; ++c) {
                // Corner 0 is the lower right and covers -90 to 0 degrees; each later one turns a
                // quarter further. Both end points are included, so joining one corner to the next
                // makes the straight edges.
                const float start = -HALF_PI + HALF_PI * static_cast<float>(c);
                for (int i = 0; i <= k; ++i) {
                    const float a = start + HALF_PI * static_cast<float>(i) / static_cast<float>(k);
                    out.push_back(corners[c] + r * Vector2(std::cos(a), std::sin(a)));
                }
            }
            break;
        }
        case ImageShape::Circle: {
            // The longer half-axis sets the detail for the whole ellipse.
            const int n = SegmentsFor(std::max(rx, ry), pixelsPerUnit, 16, 128);
            auto& out = next();
            for (int i = 0; i < n; ++i) {
                const float a = TWO_PI * static_cast<float>(i) / static_cast<float>(n);
                out.push_back(center + Vector2(rx * std::cos(a), ry * std::sin(a)));
            }
            break;
        }
        case ImageShape::Ring: {
            // At the upper limit the inner radius reaches zero on the shorter axis and the hole
            // closes.
            const float t = std::clamp(ringThickness, 0.0f, std::min(rx, ry));
            if (t <= 0.0f) break;
            const float irx = rx - t, iry = ry - t;
            const int n = SegmentsFor(std::max(rx, ry), pixelsPerUnit, 16, 128);
            for (int i = 0; i < n; ++i) {
                // Quad i ends at the same angle where quad i + 1 starts, so their shared edge
                // matches.
                const float a0 = TWO_PI * static_cast<float>(i) / static_cast<float>(n);
                const float a1 = TWO_PI * static_cast<float>(i + 1) / static_cast<float>(n);
                const Vector2 d0(std::cos(a0), std::sin(a0)), d1(std::cos(a1), std::sin(a1));
                auto& quad = next();
                quad.push_back(center + Vector2(irx, iry) * d0);
                quad.push_back(center + Vector2(rx, ry) * d0);
                quad.push_back(center + Vector2(rx, ry) * d1);
                quad.push_back(center + Vector2(irx, iry) * d1);
            }
            break;
        }
    }
    return static_cast<int>(count);
}

}  // namespace Engine::UI
