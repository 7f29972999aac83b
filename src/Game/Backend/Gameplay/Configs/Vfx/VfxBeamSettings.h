#pragma once

#include "Engine/Core/Color.h"

namespace Game {

// The flash a laser draws along each of its strips: as wide as the strip, `length` long.
struct VfxBeamSettings {
    int poolAmount = 8;
    Engine::Color color = Engine::Color::White();
    float length = 20.0f;
    float lifetime = 0.2f;
};

}  // namespace Game
