#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/UI/TextureSource.h"

namespace Engine::UI {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// An image for UI elements, held by shared pointer; textures follow the sprite's lifetime.
class Sprite : public TextureSource {
public:
    Sprite(int width, int height, std::vector<unsigned char> rgba);

    // `rgba` must hold width * height * 4 bytes; other sizes are padded or cut.
    static SpritePtr FromPixels(int width, int height, std::vector<unsigned char> rgba);
    // A smooth-edged disc of `fill` with a `rim` band `rimFraction` of the radius wide.
    static SpritePtr Disc(int size, const Color& fill, const Color& rim, float rimFraction);
    // The gold coin that text shows for <sprite=0>.
    static SpritePtr Coin();
};

}  // namespace Engine::UI
