#pragma once

namespace Engine {

// How a rotation tween gets from its start to its end angles.
enum class RotateMode {
    Fast,           // the shortest way (quaternion interpolation); 0 -> 360 does not move
    FastBeyond360,  // interpolates the Euler angles themselves, so 0 -> 720 spins twice
};

}  // namespace Engine
