/*
 * Checks and counts 2D drawing calls without drawing, and keeps copies of the vertices when asked.
 * Pixel data is ignored: a texture is only an id and a size, enough to bounds-check updates. The
 * clip persists between calls, is stamped on each kept draw and survives ClearDraws.
 */
#include "Engine/Rendering/RecordingPainter2D.h"

#include "Engine/Core/Log.h"

namespace Engine {

TextureHandle RecordingPainter2D::CreateTexture(int width, int height, const unsigned char*) {
    if (width <= 0 || height <= 0) return {};
    TextureHandle handle{_nextId++, width, height};
    _textures[handle.id] = handle;
    return handle;
}

void RecordingPainter2D::UpdateTexture(TextureHandle texture, int x, int y, int width, int height,
                                       const unsigned char*) {
    auto it = _textures.find(texture.id);
    // On a texture 64 wide, x 60 with width 8 reaches 68 and is refused; a refused update is not
    // counted.
    if (it == _textures.end() || x < 0 || y < 0 || x + width > it->second.width || y + height > it->second.height) {
        Log::Warning("[Render] Texture update outside texture {}", texture.id);
        return;
    }
    ++_updateCount;
}

void RecordingPainter2D::DestroyTexture(TextureHandle texture) { _textures.erase(texture.id); }

void RecordingPainter2D::DrawTriangles(TextureHandle texture, const Vertex2D* vertices, int vertexCount) {
    if (vertexCount <= 0) return;
    ++_drawCount;
    _vertexCount += vertexCount;
    if (_keepDraws)
        _draws.push_back({texture.id, std::vector<Vertex2D>(vertices, vertices + vertexCount), _clipped, _clip[0],
                          _clip[1], _clip[2], _clip[3]});
}

void RecordingPainter2D::SetClip(int x, int y, int width, int height) {
    // Only the width decides: zero or less turns clipping off, whatever the height.
    _clipped = width > 0;
    _clip[0] = x, _clip[1] = y, _clip[2] = width, _clip[3] = height;
}

void RecordingPainter2D::ClearDraws() {
    _draws.clear();
    _drawCount = _vertexCount = 0;
}

}  // namespace Engine
