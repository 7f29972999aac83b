#pragma once

namespace Game {

// How a camera frames the field: it looks down the lanes from behind the near end at a fixed
// pitch, and backs off until the whole walled field fits the screen inside the margins, whatever
// the screen's aspect.
struct ArenaCameraSettings {
    float fieldOfView = 50.0f;  // vertical, degrees
    float pitch = 55.0f;        // degrees below the horizon
    // The floor point the camera aims at; a point nearer than the field's middle puts the far end
    // higher on the screen and the player lower.
    float lookAtZ = 9.0f;
    // Parts of the screen kept clear of the field (fractions of its width or height), for the HUD.
    float marginSide = 0.03f;
    float marginTop = 0.1f;
    float marginBottom = 0.05f;
    float nearClip = 0.3f;
    float farClip = 150.0f;
};

}  // namespace Game
