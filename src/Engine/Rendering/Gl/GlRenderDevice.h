#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "Engine/Rendering/Gl/GlPainter2D.h"
#include "Engine/Rendering/Gl/GlProgram.h"
#include "Engine/Rendering/RenderDevice.h"

namespace Engine {

// RenderDevice over OpenGL 3.3 core. Frames are drawn into an off-screen target of the frame's size;
// the window shows it with PresentTo, and ReadPixels reads it back at any time (screenshots), so
// reading never depends on the state of the window's back buffer after a swap.
// Needs a current GL context for its whole life.
class GlRenderDevice final : public RenderDevice {
public:
    // Null (with a log line) when the programs cannot be built.
    static std::unique_ptr<GlRenderDevice> Create();
    ~GlRenderDevice() override;
    GlRenderDevice(const GlRenderDevice&) = delete;
    GlRenderDevice& operator=(const GlRenderDevice&) = delete;

    void BeginFrame(const FrameInfo& frame) override;
    void DrawInstances(const InstanceBatch& batch) override;
    void DrawParticles(const ParticleInstance* particles, int count) override;
    void DrawColorTriangles(const ColorVertex* vertices, int count) override;
    void BeginOverlay() override;
    void EndFrame() override;
    Painter2D& Painter() override { return _painter; }

    // Totals since the device was made, for frame-rate reports.
    struct Counters {
        std::int64_t frames = 0;
        std::int64_t sceneDrawCalls = 0;    // meshes, particles, trails
        std::int64_t overlayDrawCalls = 0;  // UI
    };
    const Counters& GetCounters() const { return _counters; }

    bool HasFrame() const { return _hasFrame; }
    // Copies the last frame to the window's framebuffer, scaled to the drawable size.
    void PresentTo(int drawableWidth, int drawableHeight);
    // The last frame as RGBA8 rows, top row first.
    bool ReadPixels(std::vector<unsigned char>& rgba, int& width, int& height);

private:
    struct GpuMesh {
        GLuint vao = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
    };

    GlRenderDevice() = default;
    bool Initialize();
    // An off-screen colour and depth target.
    struct Target {
        GLuint framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    // (Re)allocates the target at this size; false when it already was.
    static bool EnsureTarget(Target& target, int width, int height);
    static void DeleteTarget(Target& target);
    const GpuMesh& Upload(const Mesh& mesh);
    void SetFrameUniforms(const GlProgram& program);

    GlProgram _meshProgram, _particleProgram, _colorProgram;
    GlPainter2D _painter;
    std::unordered_map<std::uint64_t, GpuMesh> _meshes;
    GLuint _instanceBuffer = 0;
    GLuint _particleVao = 0, _particleCorners = 0, _particleInstances = 0;
    GLuint _colorVao = 0, _colorBuffer = 0;
    Target _frameTarget;  // the finished frame at full size: what is shown and read back
    Target _sceneTarget;  // the 3D pass when it is drawn smaller
    bool _sceneScaled = false;
    bool _hasFrame = false;
    Counters _counters;
    bool _reportedError = false;
    FrameInfo _frame;
    // Uniform locations of the mesh program that change per batch.
    GLint _uColor = -1, _uEmission = -1, _uUnlit = -1;
};

}  // namespace Engine
