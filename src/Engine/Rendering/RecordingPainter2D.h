#pragma once

#include <map>
#include <vector>

#include "Engine/Rendering/Painter2D.h"

namespace Engine {

// The headless painter: hands out fake texture ids and remembers what was drawn, so UI code runs
// (and can be checked) with no GL. With keepDraws false it only counts, for long headless runs.
class RecordingPainter2D final : public Painter2D {
public:
    struct Draw {
        unsigned texture;
        std::vector<Vertex2D> vertices;
        bool clipped;
        int clipX, clipY, clipWidth, clipHeight;
    };

    explicit RecordingPainter2D(bool keepDraws = true) : _keepDraws(keepDraws) {}

    TextureHandle CreateTexture(int width, int height, const unsigned char* rgba) override;
    void UpdateTexture(TextureHandle texture, int x, int y, int width, int height, const unsigned char* rgba) override;
    void DestroyTexture(TextureHandle texture) override;
    void DrawTriangles(TextureHandle texture, const Vertex2D* vertices, int vertexCount) override;
    void SetClip(int x, int y, int width, int height) override;

    // Forgets the draws (not the textures); the recording device calls it at each frame start.
    void ClearDraws();
    const std::vector<Draw>& Draws() const { return _draws; }
    int DrawCount() const { return _drawCount; }
    int TriangleVertexCount() const { return _vertexCount; }
    int LiveTextureCount() const { return static_cast<int>(_textures.size()); }
    bool HasTexture(unsigned id) const { return _textures.count(id) != 0; }
    int UpdateCount() const { return _updateCount; }

private:
    bool _keepDraws;
    unsigned _nextId = 1;
    std::map<unsigned, TextureHandle> _textures;
    std::vector<Draw> _draws;
    int _drawCount = 0, _vertexCount = 0, _updateCount = 0;
    bool _clipped = false;
    int _clip[4] = {0, 0, 0, 0};
};

}  // namespace Engine
