#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/UI/LocalRect.h"

namespace Engine::UI {

enum class ImageShape { Rectangle, RoundedRectangle, Circle, Ring };

// The shape as convex pieces (outline points, counter-clockwise) that fill the rectangle: one piece
// for a rectangle, rounded rectangle or circle (an ellipse in a non-square rectangle), one quad
// per segment for a ring. Curve detail follows the on-screen size. Returns how many pieces were
// made: they are the first entries of `pieces`, whose other entries only keep their buffers for
// the next call.
int BuildShapePieces(ImageShape shape, const LocalRect& rect, float cornerRadius, float ringThickness,
                     float pixelsPerUnit, std::vector<std::vector<Vector2>>& pieces);

}  // namespace Engine::UI
