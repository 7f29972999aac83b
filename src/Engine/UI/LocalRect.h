#pragma once

#include "Engine/Core/Math.h"

namespace Engine::UI {

// An axis-aligned rectangle in a UI element's local units (y up).
struct LocalRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const LocalRect&) const = default;
};

}  // namespace Engine::UI
