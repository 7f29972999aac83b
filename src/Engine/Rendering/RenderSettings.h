#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace Engine {

// Scene-wide look: ambient light, the fallback sun, distance fog and a height shade that darkens
// surfaces near the floor so depth reads on a phone screen.
struct RenderSettings {
    Color ambient = Color::FromBytes(96, 100, 118);
    // Used when no DirectionalLight is enabled. Points from the light toward the scene.
    Vector3 lightDirection = glm::normalize(Vector3(0.35f, -1.0f, 0.55f));
    Color lightColor = Color::White();
    float lightIntensity = 0.9f;
    // Linear fog by depth along the camera's view; fogEnd <= fogStart disables it.
    Color fogColor = Color::FromBytes(30, 34, 48);
    float fogStart = 25.0f;
    float fogEnd = 80.0f;
    // Surfaces at heightShadeLow or below are darkened by heightShadeStrength (0..1), fading out by
    // heightShadeHigh.
    float heightShadeLow = -0.5f;
    float heightShadeHigh = 2.5f;
    float heightShadeStrength = 0.3f;
    // Cleared to when no camera is enabled.
    Color background = Color::FromBytes(30, 34, 48);
    // Resolution of the 3D pass relative to the screen (0.25..1); lower costs less fill on slow GPUs
    // while the UI stays at full resolution.
    float sceneScale = 1.0f;
};

}  // namespace Engine
