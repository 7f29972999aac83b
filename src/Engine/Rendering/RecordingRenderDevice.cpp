/*
 * Records one frame of device calls: draws copy their data into a list for their kind and add a
 * tag to a shared list, which keeps the order across kinds. BeginFrame empties them all, so a
 * frame stays readable after EndFrame.
 */
#include "Engine/Rendering/RecordingRenderDevice.h"

namespace Engine {

void RecordingRenderDevice::BeginFrame(const FrameInfo& frame) {
    _frame = frame;
    _batches.clear();
    _particles.clear();
    _colorVertices.clear();
    _calls.clear();
    _painter.ClearDraws();
}

void RecordingRenderDevice::DrawInstances(const InstanceBatch& batch) {
    // Matrices are copied; mesh and material remain raw pointers.
    _batches.push_back({batch.mesh, batch.material, std::vector<Matrix4>(batch.matrices, batch.matrices + batch.count)});
    _calls.push_back(Call::Instances);
}

void RecordingRenderDevice::DrawParticles(const ParticleInstance* particles, int count) {
    _particles.insert(_particles.end(), particles, particles + count);
    _calls.push_back(Call::Particles);
}

void RecordingRenderDevice::DrawColorTriangles(const ColorVertex* vertices, int count) {
    _colorVertices.insert(_colorVertices.end(), vertices, vertices + count);
    _calls.push_back(Call::ColorTriangles);
}

void RecordingRenderDevice::BeginOverlay() { _calls.push_back(Call::Overlay); }

}  // namespace Engine
