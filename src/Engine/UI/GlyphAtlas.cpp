/*
 * Packs glyph cells left to right into shelves of a white RGBA image whose alpha starts at zero.
 * Allocate picks a cell, doubling the height through Grow while the shelf does not fit, and Blit
 * then writes the glyph's coverage into that cell's alpha.
 */
#include "Engine/UI/GlyphAtlas.h"

namespace Engine::UI {

namespace {

void ClearToWhite(std::vector<unsigned char>& px, size_t from) {
    for (size_t i = from; i + 3 < px.size(); i += 4) {
        px[i] = px[i + 1] = px[i + 2] = 255;
        px[i + 3] = 0;
    }
}

}  // namespace

GlyphAtlas::GlyphAtlas() {
    _width = WIDTH;
    _height = INITIAL_HEIGHT;
    _pixels.resize(static_cast<size_t>(_width) * _height * 4u);
    ClearToWhite(_pixels, 0);
}

void GlyphAtlas::Grow() {
    const size_t old = _pixels.size();
    _height *= 2;
    _pixels.resize(static_cast<size_t>(_width) * _height * 4u);
    // The width is fixed, so the larger buffer keeps old pixels at their offsets and only the
    // added tail needs clearing.
    ClearToWhite(_pixels, old);
    MarkChanged();
}

bool GlyphAtlas::Allocate(int w, int h, int& x, int& y) {
    // The widest cell is 510 pixels, since 510 + 2 * 1 = 512.
    if (w + 2 * GAP > _width || h + 2 * GAP > MAX_HEIGHT) return false;
    if (_penX + w + GAP > _width) {
        _penX = GAP;
        _penY += _rowHeight + GAP;
        _rowHeight = 0;
    }
    while (_penY + h + GAP > _height) {
        if (_height >= MAX_HEIGHT) return false;
        Grow();
    }
    x = _penX;
    y = _penY;
    _penX += w + GAP;
    if (h > _rowHeight) _rowHeight = h;
    return true;
}

void GlyphAtlas::Blit(int x, int y, int w, int h, const unsigned char* coverage) {
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            _pixels[(static_cast<size_t>(y + row) * _width + (x + col)) * 4u + 3u] = coverage[row * w + col];
    MarkChanged();
}

}  // namespace Engine::UI
