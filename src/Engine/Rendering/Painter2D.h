#pragma once

// 2D drawing service used by the UI layer. The renderer owns one (GL when windowed,
// a recording no-op when headless); UI code only ever sees this interface.
// Calls are made from the renderer's overlay hook (Renderer::OnDrawOverlay), after the 3D pass;
// textures may be created and updated at any time on the main thread.

namespace Engine {

struct TextureHandle {
    unsigned id = 0;
    int width = 0, height = 0;
    explicit operator bool() const { return id != 0; }
};

struct Vertex2D {
    float x, y;       // pixels, origin lower-left
    float u, v;       // texture coordinates in [0, 1]; v = 0 is pixel row 0 (the top row given to CreateTexture)
    float r, g, b, a;
};

class Painter2D {
public:
    virtual ~Painter2D() = default;
    // RGBA8 pixels, row 0 at the top. Returns a handle (headless implementations return a fake id).
    virtual TextureHandle CreateTexture(int width, int height, const unsigned char* rgba) = 0;
    virtual void UpdateTexture(TextureHandle texture, int x, int y, int width, int height, const unsigned char* rgba) = 0;
    virtual void DestroyTexture(TextureHandle texture) = 0;
    // Triangles, drawn in call order over the 3D scene, alpha blended; texture 0 means plain white.
    virtual void DrawTriangles(TextureHandle texture, const Vertex2D* vertices, int vertexCount) = 0;
    // Optional clip rectangle in pixels; width <= 0 disables it.
    virtual void SetClip(int x, int y, int width, int height) = 0;
};

}
