#pragma once

#include "Engine/UI/TextureSource.h"

namespace Engine::UI {

// A white texture whose alpha holds rasterised glyphs, packed in shelves. It grows taller when
// full (the texture is then uploaded again at its new size).
class GlyphAtlas : public TextureSource {
public:
    static constexpr int WIDTH = 512;
    static constexpr int INITIAL_HEIGHT = 128;
    static constexpr int MAX_HEIGHT = 4096;

    GlyphAtlas();

    // Reserves a cell of w x h pixels; false when even the largest atlas has no room.
    bool Allocate(int w, int h, int& x, int& y);
    // Writes one-byte coverage into the cell's alpha.
    void Blit(int x, int y, int w, int h, const unsigned char* coverage);

private:
    static constexpr int GAP = 1;
    void Grow();

    int _penX = GAP;
    int _penY = GAP;
    int _rowHeight = 0;
};

}  // namespace Engine::UI
