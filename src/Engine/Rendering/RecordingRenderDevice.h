#pragma once

#include <vector>

#include "Engine/Rendering/RecordingPainter2D.h"
#include "Engine/Rendering/RenderDevice.h"

namespace Engine {

// A render device with no GL that remembers the last frame's calls, for tests of what the renderer
// would draw (batching, culling, overlay order).
class RecordingRenderDevice final : public RenderDevice {
public:
    struct Batch {
        const Mesh* mesh;
        const Material* material;
        std::vector<Matrix4> matrices;
    };
    enum class Call { Instances, Particles, ColorTriangles, Overlay };

    void BeginFrame(const FrameInfo& frame) override;
    void DrawInstances(const InstanceBatch& batch) override;
    void DrawParticles(const ParticleInstance* particles, int count) override;
    void DrawColorTriangles(const ColorVertex* vertices, int count) override;
    void BeginOverlay() override;
    void EndFrame() override { ++_framesEnded; }
    Painter2D& Painter() override { return _painter; }

    const FrameInfo& Frame() const { return _frame; }
    const std::vector<Batch>& Batches() const { return _batches; }
    const std::vector<ParticleInstance>& Particles() const { return _particles; }
    const std::vector<ColorVertex>& ColorTriangles() const { return _colorVertices; }
    // The kinds of call in the order they came.
    const std::vector<Call>& Calls() const { return _calls; }
    const RecordingPainter2D& RecordedPainter() const { return _painter; }
    int FramesEnded() const { return _framesEnded; }

private:
    FrameInfo _frame;
    std::vector<Batch> _batches;
    std::vector<ParticleInstance> _particles;
    std::vector<ColorVertex> _colorVertices;
    std::vector<Call> _calls;
    RecordingPainter2D _painter;
    int _framesEnded = 0;
};

}  // namespace Engine
