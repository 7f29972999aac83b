#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace Game {

// The look of one particle kind: a burst of `count` flat-coloured specks that shrink and fade.
// Directions lie within `spread` degrees of `axis` (also of its opposite when two-sided, for
// streaks along a laser's line).
struct VfxBurstSettings {
    int count = 16;
    Engine::Color color = Engine::Color::White();
    Engine::Color endColor = Engine::Color::White().WithAlpha(0.0f);
    float speedMin = 2.0f, speedMax = 5.0f;
    float startSize = 0.25f, endSize = 0.05f;
    float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
    float gravity = -9.81f;  // along world y
    float drag = 0.0f;
    float spread = 180.0f;
    float emitRadius = 0.0f;
    Engine::Vector3 axis{0.0f, 1.0f, 0.0f};
    bool twoSided = false;
};

}  // namespace Game
