#pragma once

#include <vector>

namespace Game {

// A round bumper post standing on the field.
struct BumperSpot {
    float x = 0.0f;
    float z = 0.0f;
    float radius = 0.35f;
};

// The solid parts of the field: its bouncy walls, the kill wall trigger and the bumpers.
struct ArenaWallSettings {
    // Side and end walls; thin is fine, balls use continuous collision.
    float height = 0.8f;
    float thickness = 0.2f;
    // The kill wall: a trigger box across the field, deep enough that a walking enemy cannot skip it.
    float killWallDepth = 0.6f;
    float killWallHeight = 2.0f;
    float bumperHeight = 0.9f;
    // The floor's marks: the lines between lanes, and how much every other lane is shaded so
    // neighbours read apart.
    float laneMarkWidth = 0.08f;
    float laneShade = 0.06f;
    std::vector<BumperSpot> bumpers;
};

}  // namespace Game
