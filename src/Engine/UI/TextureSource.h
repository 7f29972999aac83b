#pragma once

#include <vector>

#include "Engine/Core/ObjectBase.h"

namespace Engine::UI {

// RGBA8 pixels (row 0 at the top) that the UI uploads to the painter on first use and again when
// the version changes. Texture coordinates follow the rows: v = 0 is row 0, the image's top.
class TextureSource : public ObjectBase {
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<unsigned char>& Pixels() const { return _pixels; }
    unsigned Version() const { return _version; }

protected:
    TextureSource() = default;
    TextureSource(int width, int height, std::vector<unsigned char> pixels)
        : _pixels(std::move(pixels)), _width(width), _height(height) {}
    void MarkChanged() { ++_version; }

    std::vector<unsigned char> _pixels;
    int _width = 0;
    int _height = 0;
    unsigned _version = 1;
};

}  // namespace Engine::UI
