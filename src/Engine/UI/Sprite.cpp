/*
 * Builds RGBA images in memory, from the caller's pixels or by drawing a two-colour disc.
 * Whichever way the pixels arise, they pass through the constructor, which raises each dimension
 * to at least 1 and fits the buffer to it.
 */
#include "Engine/UI/Sprite.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Math.h"

namespace Engine::UI {

namespace {

// Clamping first keeps the cast within a byte; 0.5 gives 127.5, which rounds to 128.
unsigned char ToByte(float v) { return static_cast<unsigned char>(std::lround(Clamp01(v) * 255.0f)); }

}  // namespace

Sprite::Sprite(int width, int height, std::vector<unsigned char> rgba)
    : TextureSource(std::max(width, 1), std::max(height, 1), std::move(rgba)) {
    // Uses the stored dimensions, since the arguments may be below 1. Added bytes are zero, which
    // makes the missing pixels transparent.
    _pixels.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4u, 0);
}

SpritePtr Sprite::FromPixels(int width, int height, std::vector<unsigned char> rgba) {
    return std::make_shared<Sprite>(width, height, std::move(rgba));
}

SpritePtr Sprite::Disc(int size, const Color& fill, const Color& rim, float rimFraction) {
    size = std::max(size, 2);
    std::vector<unsigned char> px(static_cast<size_t>(size) * static_cast<size_t>(size) * 4u);
    const float radius = size * 0.5f;
    const float rimStart = radius * (1.0f - Clamp01(rimFraction));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measures from pixel centres, so the disc is symmetric: at size 64 the offsets run
            // from -31.5 to 31.5.
            const float dx = x + 0.5f - radius, dy = y + 0.5f - radius;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float coverage = Clamp01(radius - d);      // one-pixel soft edge
            const float rimMix = Clamp01(d - rimStart + 0.5f);  // soft step into the rim
            const Color c = Color::Lerp(fill, rim, rimMix);
            unsigned char* p = &px[(static_cast<size_t>(y) * size + x) * 4u];
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(c.a * coverage);
        }
    }
    return FromPixels(size, size, std::move(px));
}

SpritePtr Sprite::Coin() {
    // Built on the first call and shared by later ones.
    static const SpritePtr coin =
        Disc(64, Color::FromBytes(255, 200, 40), Color::FromBytes(200, 130, 20), 0.22f);
    return coin;
}

}  // namespace Engine::UI
