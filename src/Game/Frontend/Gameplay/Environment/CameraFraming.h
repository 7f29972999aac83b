#pragma once

#include <array>

#include "Engine/Core/Math.h"

namespace Game {

struct ArenaCameraSettings;
struct ArenaSettings;

// Where a camera stands to show the whole walled field at its pitch: it aims at the floor point
// (0, 0, lookAtZ) and backs away along its view until every corner of the field and the tops of
// its walls lie inside the screen's margins for the given aspect (width / height).
class CameraFraming {
public:
    struct Pose {
        Engine::Vector3 position;
        Engine::Vector3 target;
    };

    static Pose Fit(const ArenaCameraSettings& camera, const ArenaSettings& field, float aspect);
    // The outer corners of the walls at floor and top height: what must stay in view.
    static std::array<Engine::Vector3, 8> FieldCorners(const ArenaSettings& field);
};

}  // namespace Game
