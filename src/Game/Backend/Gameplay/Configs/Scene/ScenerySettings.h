#pragma once

namespace Game {

// The scrolling scenery beside the field: where its row starts, how fast it moves toward the player
// and the strip outside the walls that its pieces fill.
struct ScenerySettings {
    float scrollSpeed = 1.5f;  // units per second along -z
    float startZ = -8.0f;      // near edge of the first piece
    float sideMargin = 0.5f;   // clear ground between the outer face of a side wall and the scenery
    float bandWidth = 7.0f;    // how far out from there the pieces reach
    float propScale = 1.0f;    // size of every prop
};

}  // namespace Game
