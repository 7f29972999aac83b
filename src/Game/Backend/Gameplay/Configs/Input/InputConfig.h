#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace Game {

// The move joystick: a floating one whose base lands under the finger inside its touch area.
// Sizes and positions are in reference canvas units (1080 x 1920).
struct MoveJoystickConfig {
    // The touch area, as shares of the parent rectangle.
    Engine::Vector2 areaAnchorMin{0.0f, 0.0f};
    Engine::Vector2 areaAnchorMax{1.0f, 0.45f};
    // Where the base waits before the first touch, from the area's centre.
    Engine::Vector2 restPosition{0.0f, -120.0f};
    float baseSize = 400.0f;
    float knobSize = 150.0f;
    // Dead-zone radius around the base's centre.
    float deadZone = 25.0f;
    // Local units of knob offset per unit of output.
    float outputSubdivision = 200.0f;
    // Opacity of the base while no finger holds it.
    float idleOpacity = 0.6f;
    // Arrow keys and WASD drive it too.
    bool keyboard = true;
};

// The aim joystick: fixed on the screen, its value is the knob's direction.
struct AimJoystickConfig {
    // Anchor on the parent rectangle and offset of the widget's centre from it.
    Engine::Vector2 anchor{1.0f, 0.0f};
    Engine::Vector2 position{-250.0f, 330.0f};
    float size = 340.0f;
    float knobSize = 140.0f;
    float deadZone = 25.0f;
};

// The marker shown under the finger in the touch scheme.
struct TouchConfig {
    float markerSize = 96.0f;
};

struct CrossHairConfig {
    float size = 120.0f;
    // Canvas units per drag unit, and the extra factor for vertical moves.
    float sensitivity = 100.0f;
    float sensitivityY = 0.5f;
    // Limits as shares of the parent's half width and half height.
    float screenLimitX = 0.8f;
    float screenLimitTopY = 0.9f;
    float screenLimitBottomY = 0.6f;
};

// The dotted preview of a shot, with one bounce. Distances are world units.
struct TrajectoryConfig {
    int maxDots = 30;
    float dotSpacing = 0.5f;
    float maxDistance = 20.0f;
    float bounceDistance = 10.0f;
    float dotSize = 0.14f;
    // Physics layers the preview's rays stop at.
    std::vector<std::string> layers;
};

// input.json: the on-screen input widgets and the shot preview.
struct InputConfig {
    MoveJoystickConfig moveJoystick;
    AimJoystickConfig aimJoystick;
    TouchConfig touch;
    CrossHairConfig crossHair;
    TrajectoryConfig trajectory;
};

}  // namespace Game
