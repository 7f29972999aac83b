#pragma once

#include "Engine/Core/Math.h"

namespace Game {

// The sun and the fog of the combat field; their colours come from the biome's look.
struct ArenaLightSettings {
    // From the sun toward the field.
    Engine::Vector3 direction{0.35f, -1.0f, 0.45f};
    float intensity = 0.9f;
    // How much of the sky colour lights the shaded sides (0..1).
    float ambient = 0.45f;
    // Linear fog by distance from the camera.
    float fogStart = 26.0f;
    float fogEnd = 70.0f;
};

}  // namespace Game
