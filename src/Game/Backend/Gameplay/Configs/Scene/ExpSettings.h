#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace Game {

// The experience pickups: their pool, how they drift and fly to the player, where a drop lands
// and how a pickup looks.
struct ExpSettings {
    int poolAmount = 0;
    float flySpeed = 10.0f;  // toward the player once magnetised, units per second
    // Drift before the magnet catches it: direction times multiplier, per second.
    Engine::Vector3 moveDirection{0.0f, 0.0f, -1.0f};
    float moveMultiplier = 0.25f;
    // A drop lands up to this far from the enemy along x and along z.
    float spawnJitter = 0.4f;
    float triggerRadius = 0.35f;

    // The gem: its size, how high it floats over its spot, how fast it turns (degrees per second).
    float size = 0.3f;
    float hoverHeight = 0.35f;
    float spinSpeed = 120.0f;
    Engine::Color color = Engine::Color::White();
    Engine::Color glow = Engine::Color::Black();
};

}  // namespace Game
