#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace Engine {

class Mesh;
class Material;
class Painter2D;

// Everything a frame's draw calls share.
struct FrameInfo {
    int width = 0, height = 0;  // pixels
    // The 3D pass is drawn at this fraction of the frame's size and stretched to it; the overlay is
    // always drawn at full size, so text stays sharp.
    float sceneScale = 1.0f;
    bool hasCamera = false;     // without one only the background and the overlay are drawn
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Vector3 cameraPosition{0.0f};
    Vector3 cameraRight{1.0f, 0.0f, 0.0f};
    Vector3 cameraUp{0.0f, 1.0f, 0.0f};
    Vector3 cameraForward{0.0f, 0.0f, 1.0f};  // unit length; the fog is measured along it
    Color background;
    Vector3 lightDirection{0.0f, -1.0f, 0.0f};  // from the light toward the scene, unit length
    Color lightColor;                            // already multiplied by the intensity
    Color ambient;
    Color fogColor;
    float fogStart = 0.0f, fogEnd = 0.0f;
    float heightShadeLow = 0.0f, heightShadeHigh = 1.0f, heightShadeStrength = 0.0f;
    // With a floor (backdrops) in view, surfaces other than the floor are cut at its height: the
    // floor is drawn first with no depth test, so it cannot hide what lies below it.
    bool floorClip = false;
    float floorHeight = 0.0f;
};

// Many copies of one mesh with one material.
struct InstanceBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const Matrix4* matrices = nullptr;  // local-to-world, one per instance
    int count = 0;
};

// One camera-facing particle.
struct ParticleInstance {
    Vector3 position;
    float size;  // world units across
    Color color;
};

// Unlit blended geometry (trails).
struct ColorVertex {
    Vector3 position;
    Color color;
};

// The drawing back end the Renderer talks to: GL in a window, or a recorder in tests. A frame is
// BeginFrame, the 3D draws (opaque batches, then transparent batches, particles and trails), then
// BeginOverlay, 2D drawing through Painter(), EndFrame.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual void BeginFrame(const FrameInfo& frame) = 0;
    virtual void DrawInstances(const InstanceBatch& batch) = 0;
    virtual void DrawParticles(const ParticleInstance* particles, int count) = 0;
    virtual void DrawColorTriangles(const ColorVertex* vertices, int count) = 0;
    virtual void BeginOverlay() = 0;
    virtual void EndFrame() = 0;
    virtual Painter2D& Painter() = 0;
};

}  // namespace Engine
