#pragma once

#include "Engine/Core/Math.h"

namespace Engine::UI {

// One pointer event as the UI hands it to a handler. Positions are screen pixels, origin lower-left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0.0f};
    // Movement since the previous event of this pointer (zero on press).
    Vector2 delta{0.0f};
    // Where this pointer went down.
    Vector2 pressPosition{0.0f};
};

}  // namespace Engine::UI
