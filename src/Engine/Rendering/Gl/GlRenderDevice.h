#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "Engine/Rendering/DepthSlices.h"
#include "Engine/Rendering/Gl/GlPainter2D.h"
#include "Engine/Rendering/Gl/GlProgram.h"
#include "Engine/Rendering/RenderDevice.h"

namespace Engine {

// RenderDevice over OpenGL 3.3 core. Frames are drawn straight into the window's back buffer: a
// full-screen copy from an off-screen frame costs a software rasteriser as much as a third of the
// scene. Only a 3D pass drawn at a smaller scale goes through an off-screen target first.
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

    // True from the end of a frame until the window shows it.
    bool HasFrame() const { return _hasFrame; }
    // Call just before the window swaps: a back buffer that no frame was drawn into is cleared to
    // black rather than shown as whatever the last swap left.
    void PrepareShow(int drawableWidth, int drawableHeight);
    // The frame just drawn, as RGBA8 rows with the top row first; only valid before the swap.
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
    // (Re)allocates the target when its size differs.
    static void EnsureTarget(Target& target, int width, int height);
    static void DeleteTarget(Target& target);
    const GpuMesh& Upload(const Mesh& mesh);
    // Counts a scene draw call and flushes GL every DRAWS_PER_FLUSH of them.
    void CountDraw();
    static constexpr int DRAWS_PER_FLUSH = 5;
    // Frames between depth clears on a software rasteriser. Each slice keeps a quarter of the
    // precision: with a 24-bit buffer, steps of about a thousandth of a unit at the arena's far end.
    static constexpr int SOFTWARE_DEPTH_SLICES = 4;
    DepthSlices _depthSlices{1};
    void SetFrameUniforms(const GlProgram& program);
    // A floor piece: no depth test (nothing is drawn before it but lower floor) and no clip. Anything
    // else: the depth test, and the cut at the floor when there is one.
    void UseDepthState(bool floor);

    // A program built on first use; one that fails is not tried again.
    struct LazyProgram {
        GlProgram program;
        bool failed = false;
    };
    static bool EnsureProgram(LazyProgram& lazy, const char* name, const char* vertex, const char* fragment);

    // A program for meshes and the places its per-material uniforms live.
    struct MeshProgram {
        GlProgram program;
        GLint color = -1, emission = -1, unlit = -1;
        bool Build(const char* name, const char* vertex, const char* fragment);
    };
    void SetSceneUniforms(const MeshProgram& mesh, const FrameInfo& frame);

    MeshProgram _meshProgram, _backdropProgram;
    LazyProgram _particleProgram, _colorProgram;
    GlPainter2D _painter;
    std::unordered_map<std::uint64_t, GpuMesh> _meshes;
    GLuint _instanceBuffer = 0;
    GLuint _particleVao = 0, _particleCorners = 0, _particleInstances = 0;
    GLuint _colorVao = 0, _colorBuffer = 0;
    Target _sceneTarget;  // the 3D pass when it is drawn smaller
    bool _sceneScaled = false;
    bool _hasFrame = false;
    std::vector<unsigned char> _readBack;  // kept, so a run that keeps every frame does not allocate
    Counters _counters;
    bool _reportedError = false;
    int _drawsSinceFlush = 0;
    FrameInfo _frame;
    // Uniform locations of the mesh program that change per batch.
};

}  // namespace Engine
