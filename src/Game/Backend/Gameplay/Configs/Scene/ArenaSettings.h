#pragma once

#include <vector>

#include "Game/Backend/Gameplay/Configs/Scene/ArenaCameraSettings.h"
#include "Game/Backend/Gameplay/Configs/Scene/ArenaLightSettings.h"
#include "Game/Backend/Gameplay/Configs/Scene/ArenaWallSettings.h"
#include "Game/Backend/Gameplay/Configs/Scene/ScenerySettings.h"

namespace Game {

// The geometry of the combat field, shared by every area of the scene: where the lanes run, where
// enemies enter, where the player stands and where the field ends. World axes: x across the lanes,
// z along them toward the enemies, y up.
struct ArenaSettings {
    // Lane centres across the field, left to right; a layout's lane index points into this list.
    std::vector<float> laneX;
    float laneWidth = 1.6f;
    // Enemies enter here (the far end of every lane).
    float spawnZ = 22.0f;
    // The near and far ends of the walled field.
    float nearZ = -1.5f;
    float farZ = 24.0f;
    // Enemies that walk past the player meet the kill wall here.
    float killWallZ = 0.0f;
    // Where the avatar starts, on the floor.
    float playerStartX = 0.0f;
    float playerStartZ = 1.0f;

    ArenaWallSettings walls;
    // The main camera, and the optional second one a camera switch shows instead.
    ArenaCameraSettings camera;
    ArenaCameraSettings alternateCamera;
    ArenaLightSettings light;
    ScenerySettings scenery;

    int LaneCount() const { return static_cast<int>(laneX.size()); }
    float HalfWidth() const {
        float half = 0.0f;
        for (float x : laneX) half = x < 0 ? (-x > half ? -x : half) : (x > half ? x : half);
        return half + 0.5f * laneWidth;
    }
};

}  // namespace Game
