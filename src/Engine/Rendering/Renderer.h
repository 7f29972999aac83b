#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Core/RuntimeSystem.h"
#include "Engine/Events/Event.h"
#include "Engine/Rendering/RecordingPainter2D.h"
#include "Engine/Rendering/RenderDevice.h"
#include "Engine/Rendering/RenderSettings.h"

namespace Engine {

class Camera;
class Painter2D;

struct RenderStats {
    int batches = 0;        // instanced mesh draw calls
    int instances = 0;      // mesh renderers drawn
    int culled = 0;         // mesh renderers outside the view
    int particles = 0;
    int trailVertices = 0;
};

// Draws the scene once per frame in the Render hook: every enabled MeshRenderer inside the main
// camera's view, grouped by (mesh, material) into instanced batches, opaque first, then transparent
// ones, particles and trails; then the overlay (UI) through Painter().
// Without a device (headless) it draws nothing and costs nothing; Painter() then hands out fake
// textures so UI set-up code still runs.
class Renderer : public RuntimeSystem {
public:
    // The caller keeps the device alive for the renderer's whole life (tests, tools).
    explicit Renderer(RenderDevice* device = nullptr);
    // A device owned elsewhere (the window back end): once it is gone the renderer acts headless, so
    // objects torn down after the window closes may still release their textures safely.
    explicit Renderer(std::weak_ptr<RenderDevice> device);

    void Render(Runtime& runtime) override;

    bool IsHeadless() const { return Device() == nullptr; }
    Painter2D& Painter();
    RenderSettings& Settings() { return _settings; }
    const RenderStats& Stats() const { return _stats; }

    // Fired every drawn frame after the 3D pass, with the painter. Subscribers draw in subscription
    // order; what one draws covers what earlier ones drew. Not fired when headless.
    Event<Painter2D&> OnDrawOverlay;

private:
    struct Batch {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        std::vector<Matrix4> matrices;
        float lowest = 0.0f;  // the lowest instance's height, which orders the backdrops
    };
    struct BatchSlot {
        int index = 0;
        unsigned frame = 0;  // the frame the index was given out; older ones are stale
    };
    struct KeyHash {
        size_t operator()(const std::pair<const void*, const void*>& k) const {
            return std::hash<const void*>()(k.first) * 31u ^ std::hash<const void*>()(k.second);
        }
    };

    RenderDevice* Device() const { return _owned && _life.expired() ? nullptr : _device; }
    FrameInfo MakeFrameInfo(const Camera* camera) const;
    void CollectBatches(const Matrix4& viewProjection);
    void OrderBackdrops();
    void DrawEffects(RenderDevice& device, const FrameInfo& frame);

    RenderDevice* _device;
    std::weak_ptr<RenderDevice> _life;
    bool _owned = false;  // _device belongs to _life
    RecordingPainter2D _headlessPainter{false};
    RenderSettings _settings;
    RenderStats _stats;
    std::vector<Batch> _batches;  // reused between frames; the first _batchCount are live
    int _batchCount = 0;
    unsigned _batchFrame = 0;
    std::unordered_map<std::pair<const void*, const void*>, BatchSlot, KeyHash> _batchIndex;
    std::vector<int> _backdrops;  // live backdrop batches, lowest first
    std::vector<ParticleInstance> _particles;
    std::vector<ColorVertex> _trailVertices;
};

}  // namespace Engine
