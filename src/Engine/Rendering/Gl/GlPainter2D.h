#pragma once

#include <vector>

#include <epoxy/gl.h>

#include "Engine/Rendering/Gl/GlProgram.h"
#include "Engine/Rendering/Painter2D.h"

namespace Engine {

// Painter2D over GL: consecutive triangles with the same texture and clip go out in one draw.
// Needs a current GL context for its whole life. Triangles are accepted only between Begin and End
// (the renderer's overlay hook).
class GlPainter2D final : public Painter2D {
public:
    GlPainter2D() = default;
    ~GlPainter2D() override;
    GlPainter2D(const GlPainter2D&) = delete;
    GlPainter2D& operator=(const GlPainter2D&) = delete;

    bool Initialize();
    // Brackets one frame's overlay drawing into the bound framebuffer of the given size.
    void Begin(int width, int height);
    void End();

    TextureHandle CreateTexture(int width, int height, const unsigned char* rgba) override;
    void UpdateTexture(TextureHandle texture, int x, int y, int width, int height, const unsigned char* rgba) override;
    void DestroyTexture(TextureHandle texture) override;
    void DrawTriangles(TextureHandle texture, const Vertex2D* vertices, int vertexCount) override;
    void SetClip(int x, int y, int width, int height) override;
    // GL draws issued since Begin.
    int DrawCalls() const { return _drawCalls; }

private:
    void Flush();
    void ApplyClip();

    GlProgram _program;
    GlProgram _solidProgram;  // for triangles without a texture
    GLuint _vao = 0, _vbo = 0, _white = 0;
    GLint _screenUniform = -1, _solidScreenUniform = -1;
    std::vector<Vertex2D> _pending;
    GLuint _pendingTexture = 0;
    bool _active = false;
    bool _warnedOutside = false;
    int _width = 0, _height = 0;
    int _drawCalls = 0;
    bool _clipped = false;
    int _clip[4] = {0, 0, 0, 0};
};

}  // namespace Engine
