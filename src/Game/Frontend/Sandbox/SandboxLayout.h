#pragma once

#include "Engine/Core/Math.h"

namespace Game {

// Sizes and speeds of the sandbox field. x runs across the lanes, z along them; the player end is
// at low z. Balls roll in the plane y = BALL_Y.
struct SandboxLayout {
    static constexpr float HALF_WIDTH = 3.0f;  // inner faces of the side walls at x = +-HALF_WIDTH
    static constexpr float NEAR_Z = -6.0f;     // inner face of the near wall
    static constexpr float FAR_Z = 10.0f;      // inner face of the far wall
    static constexpr float WALL_THICKNESS = 0.2f;
    static constexpr float WALL_HEIGHT = 0.8f;
    static constexpr float LANE_WIDTH = 1.5f;

    static constexpr float BALL_RADIUS = 0.25f;
    static constexpr float BALL_Y = BALL_RADIUS;
    static constexpr float BALL_SPEED = 7.0f;
    static constexpr int MAX_BALLS = 12;
    static constexpr float LAUNCH_INTERVAL = 1.0f;  // seconds of game time between automatic launches
    // Automatic and button launches leave within this many degrees of straight down the lanes.
    static constexpr float LAUNCH_SPREAD_DEGREES = 55.0f;
    static constexpr Engine::Vector3 LAUNCH_POINT{0.0f, BALL_Y, NEAR_Z + 1.0f};

    // The kinematic block walks the rightmost lane toward the player and re-enters at the far end
    // before it gets close enough to trap a ball against the near wall.
    static constexpr float BLOCK_LANE_X = 2.25f;
    static constexpr Engine::Vector3 BLOCK_SIZE{0.9f, 0.8f, 0.9f};
    static constexpr float BLOCK_SPEED = 1.5f;
    static constexpr float BLOCK_START_Z = 8.5f;
    static constexpr float BLOCK_END_Z = -3.0f;
};

}  // namespace Game
