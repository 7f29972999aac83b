#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

enum class PointerPhase { Down, Drag, Up };

// One press, move or release of a finger or of the left mouse button. Positions are pixels with
// the origin at the lower left of the screen.
struct PointerEvent {
    int pointerId = 0;  // Input::MOUSE_POINTER_ID for the mouse; fingers count up from 1
    PointerPhase phase = PointerPhase::Down;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};          // since the previous event of this pointer (zero on Down)
    Vector2 pressPosition{0.0f};  // where this pointer went down
};

}  // namespace Engine
