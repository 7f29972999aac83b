#pragma once

#include "Engine/Core/Color.h"

namespace Game {

// The flash an area blast draws at its radius: a flat ring `thickness` wide.
struct VfxRingSettings {
    int poolAmount = 6;
    Engine::Color color = Engine::Color::White();
    float thickness = 0.1f;
    float lifetime = 0.3f;
};

}  // namespace Game
