/*
 * Stores a new drawable size, both dimensions together or neither.
 */
#include "Engine/Rendering/Screen.h"

namespace Engine {

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    _width = width;
    _height = height;
}

}  // namespace Engine
