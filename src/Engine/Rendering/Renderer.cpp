/*
 * Turns the registered components into one frame of device calls. Render fills the frame info,
 * culls and groups meshes into batches, and sorts out the floor pieces, all before BeginFrame
 * because the floor height travels in the frame info. Floor, opaque, transparent and effect draws
 * follow, then the overlay, which runs even with no camera. Batches, index and effect lists are
 * members reused between frames to save allocations.
 */
#include "Engine/Rendering/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DirectionalLight.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/RenderRegistry.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/TrailRenderer.h"

namespace Engine {

namespace {

// The six planes of the view volume, each (normal, distance) with the normal pointing inside.
std::array<Vector4, 6> FrustumPlanes(const Matrix4& m) {
    // glm stores columns, so the transpose makes t[i] the matrix's row i.
    const Matrix4 t = glm::transpose(m);
    // A point is inside when -w <= x <= w in clip space, and likewise for y and z. The left side,
    // w + x >= 0, becomes row 3 plus row 0; the right side, w - x >= 0, becomes row 3 minus row 0.
    std::array<Vector4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    // Scaling to a unit normal turns the plane equation into a distance in world units, which
    // SphereVisible compares with a radius.
    for (Vector4& p : planes) p /= glm::length(Vector3(p));
    return planes;
}

// Rejects a sphere only when it lies wholly behind one plane. One just past a corner of the volume
// may still pass, which costs a draw but loses nothing visible.
bool SphereVisible(const std::array<Vector4, 6>& planes, const Vector3& centre, float radius) {
    for (const Vector4& p : planes)
        if (glm::dot(Vector3(p), centre) + p.w < -radius) return false;
    return true;
}

// The first three columns are the local axes in world space, so their lengths are the scales.
// Scales of 1, 3 and 2 give 3, large enough for the bounding sphere to cover the stretched mesh.
float MaxScale(const Matrix4& m) {
    return std::sqrt(std::max({glm::length2(Vector3(m[0])), glm::length2(Vector3(m[1])), glm::length2(Vector3(m[2]))}));
}

}  // namespace

Renderer::Renderer(RenderDevice* device) : _device(device) {}

// Holds the device weakly, so the renderer does not keep it alive. Members initialise in
// declaration order, so _device must be declared before _life: once the pointer has been moved,
// locking it would yield null.
Renderer::Renderer(std::weak_ptr<RenderDevice> device)
    : _device(device.lock().get()), _life(std::move(device)), _owned(true) {}

Painter2D& Renderer::Painter() {
    RenderDevice* device = Device();
    return device ? device->Painter() : _headlessPainter;
}

FrameInfo Renderer::MakeFrameInfo(const Camera* camera) const {
    FrameInfo f;
    f.width = Screen::Width();
    f.height = Screen::Height();
    f.background = _settings.background;
    // NaN would pass through clamp unchanged, as its comparisons are all false, so non-finite
    // scales become 1 first.
    f.sceneScale = std::clamp(std::isfinite(_settings.sceneScale) ? _settings.sceneScale : 1.0f, 0.25f, 1.0f);
    if (camera) {
        f.hasCamera = true;
        f.view = camera->ViewMatrix();
        f.projection = camera->ProjectionMatrix();
        const Transform& t = camera->GetTransform();
        f.cameraPosition = t.Position();
        f.cameraRight = t.Right();
        f.cameraUp = t.Up();
        f.cameraForward = glm::normalize(t.Forward());
        f.background = camera->BackgroundColor();
    }
    if (const DirectionalLight* light = DirectionalLight::Main()) {
        f.lightDirection = glm::normalize(light->Direction());
        const Color& c = light->GetColor();
        const float k = light->Intensity();
        f.lightColor = {c.r * k, c.g * k, c.b * k, 1.0f};
    } else {
        f.lightDirection = glm::normalize(_settings.lightDirection);
        const Color& c = _settings.lightColor;
        const float k = _settings.lightIntensity;
        f.lightColor = {c.r * k, c.g * k, c.b * k, 1.0f};
    }
    f.ambient = _settings.ambient;
    f.fogColor = _settings.fogColor;
    f.fogStart = _settings.fogStart;
    f.fogEnd = _settings.fogEnd;
    f.heightShadeLow = _settings.heightShadeLow;
    f.heightShadeHigh = _settings.heightShadeHigh;
    f.heightShadeStrength = _settings.heightShadeStrength;
    return f;
}

// Groups visible renderers by mesh and material. Only the first _batchCount entries of _batches
// belong to the current frame; later ones wait for reuse. After a frame of 10 batches, the index
// is emptied once it holds more than 84 pairs.
void Renderer::CollectBatches(const Matrix4& viewProjection) {
    const auto planes = FrustumPlanes(viewProjection);
    // The index keeps every (mesh, material) pair seen, so a steady scene finds all of its batches
    // without inserting; pairs that are gone are dropped when they outnumber the live ones.
    if (_batchIndex.size() > 2 * static_cast<size_t>(_batchCount) + 64) _batchIndex.clear();
    // Clearing keeps each vector's capacity. This must precede the reset of _batchCount, which
    // bounds the loop.
    for (int i = 0; i < _batchCount; ++i) _batches[static_cast<size_t>(i)].matrices.clear();
    _batchCount = 0;
    // A new frame number makes every slot in the index stale at once, without visiting them.
    ++_batchFrame;

    for (MeshRenderer* r : RenderRegistry::MeshRenderers().Items()) {
        const Mesh* mesh = r->GetMesh().get();
        if (!mesh) continue;
        const Matrix4& world = r->GetTransform().LocalToWorld();
        if (!SphereVisible(planes, Vector3(world[3]), mesh->BoundingRadius() * MaxScale(world))) {
            ++_stats.culled;
            continue;
        }
        const Material* material = r->GetMaterial().get();
        auto [it, added] = _batchIndex.try_emplace({mesh, material}, BatchSlot{});
        BatchSlot& slot = it->second;
        // A slot from an earlier frame holds an index that may now belong to another pair, so it
        // is assigned anew.
        if (added || slot.frame != _batchFrame) {
            // First use of this pair this frame.
            if (static_cast<size_t>(_batchCount) == _batches.size()) _batches.emplace_back();
            slot = {_batchCount++, _batchFrame};
            Batch& b = _batches[static_cast<size_t>(slot.index)];
            b.mesh = mesh;
            b.material = material;
            b.lowest = world[3].y;
        }
        Batch& b = _batches[static_cast<size_t>(slot.index)];
        b.matrices.push_back(world);
        // Tracks the lowest instance origin, not the lowest vertex; OrderBackdrops sorts by it.
        b.lowest = std::min(b.lowest, world[3].y);
        ++_stats.instances;
    }
}

void Renderer::DrawEffects(RenderDevice& device, const FrameInfo& frame) {
    // Room for every system at its cap and every trail at its longest, so a burst that sets a new
    // high does not grow the lists mid-play.
    size_t particleRoom = 0;
    for (ParticleSystem* p : RenderRegistry::ParticleSystems().Items())
        particleRoom += static_cast<size_t>(std::max(0, p->Settings().maxParticles));
    size_t trailRoom = 0;
    // A trail with maxPoints 10 reserves 6 * 11 = 66 vertices.
    for (TrailRenderer* t : RenderRegistry::TrailRenderers().Items())
        trailRoom += 6 * static_cast<size_t>(std::max(2, t->Settings().maxPoints) + 1);
    _particles.reserve(particleRoom);
    _trailVertices.reserve(trailRoom);
    _particles.clear();
    for (ParticleSystem* p : RenderRegistry::ParticleSystems().Items()) p->AppendInstances(_particles);
    _trailVertices.clear();
    for (TrailRenderer* t : RenderRegistry::TrailRenderers().Items()) t->AppendRibbon(frame.cameraPosition, _trailVertices);
    _stats.particles = static_cast<int>(_particles.size());
    _stats.trailVertices = static_cast<int>(_trailVertices.size());
    if (!_trailVertices.empty()) device.DrawColorTriangles(_trailVertices.data(), static_cast<int>(_trailVertices.size()));
    if (!_particles.empty()) device.DrawParticles(_particles.data(), static_cast<int>(_particles.size()));
}

void Renderer::Render(Runtime&) {
    RenderDevice* device = Device();
    if (!device) return;
    // Stats restart here and are filled in by the steps below; with no device they keep their
    // previous values.
    _stats = {};
    const Camera* camera = Camera::Main();
    FrameInfo frame = MakeFrameInfo(camera);
    if (camera) {
        CollectBatches(frame.projection * frame.view);
        OrderBackdrops();
        if (!_backdrops.empty()) {
            // The backdrops are sorted, so the front one is the lowest and the clip height never
            // exceeds that of another piece.
            frame.floorClip = true;
            frame.floorHeight = _batches[static_cast<size_t>(_backdrops.front())].lowest;
        }
    }
    device->BeginFrame(frame);

    if (camera) {
        // The floor first, lowest piece first, each covering what lies under it; then the other
        // opaque surfaces over it; then the blended ones (and effects) on a finished depth buffer.
        auto draw = [&](const Batch& b) {
            device->DrawInstances({b.mesh, b.material, b.matrices.data(), static_cast<int>(b.matrices.size())});
            ++_stats.batches;
        };
        for (int i : _backdrops) draw(_batches[static_cast<size_t>(i)]);
        // Opaque batches go in the first pass, transparent ones in the second, and floors in
        // neither, being drawn already. Within a pass, batches keep the order in which their pairs
        // were first met.
        for (bool blended : {false, true})
            for (int i = 0; i < _batchCount; ++i) {
                const Batch& b = _batches[static_cast<size_t>(i)];
                if (!b.material->IsFloor() && b.material->IsTransparent() == blended) draw(b);
            }
        DrawEffects(*device, frame);
    }

    device->BeginOverlay();
    OnDrawOverlay.Invoke(device->Painter());
    device->EndFrame();
}

// Sorts indices rather than batches, so the slots in _batchIndex stay valid. Heights 0, -2, 0 for
// batches 0, 1, 2 give the order 1, 0, 2: the strict comparison leaves equal heights unswapped.
void Renderer::OrderBackdrops() {
    _backdrops.clear();
    for (int i = 0; i < _batchCount; ++i)
        if (_batches[static_cast<size_t>(i)].material->IsFloor()) _backdrops.push_back(i);
    // A handful of batches: an insertion sort keeps pieces of one height in the order they came.
    for (size_t i = 1; i < _backdrops.size(); ++i)
        for (size_t j = i; j > 0 && _batches[static_cast<size_t>(_backdrops[j])].lowest <
                                        _batches[static_cast<size_t>(_backdrops[j - 1])].lowest;
             --j)
            std::swap(_backdrops[j], _backdrops[j - 1]);
}

}  // namespace Engine
