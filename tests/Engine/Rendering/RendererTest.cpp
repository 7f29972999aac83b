/*
 * Runs whole frames through a Runtime and inspects what the Renderer handed to its device. Most
 * tests use a fixture whose RecordingRenderDevice keeps the batches, the order of calls and the
 * frame data, so each one sets up objects, calls Step and reads the recorder. They cover batching,
 * culling, draw order and the floor cut. The remaining tests build their own Runtime to check a
 * renderer with no device or with one that has gone, or use the recording painter alone.
 */
#include "Engine/Rendering/Renderer.h"

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/RecordingRenderDevice.h"
#include "Engine/Rendering/Screen.h"

namespace {

using namespace Engine;
using Call = RecordingRenderDevice::Call;

constexpr float FRAME = 1.0f / 60.0f;

// A camera at the origin looking along +z, with the renderer drawing into a recorder.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = &runtime.AddSystem<Renderer>(&device);
        runtime.CreateObject("Camera").AddComponent<Camera>();
    }

    // The default position is 10 units straight ahead of the fixture's camera, so a body added
    // without a position is in view.
    MeshRenderer& Add(PrimitiveType shape, std::shared_ptr<Material> material, Vector3 position = {0, 0, 10}) {
        auto& obj = runtime.CreateObject("Body");
        obj.GetTransform().SetPosition(position);
        return obj.AddComponent<MeshRenderer>(shape, std::move(material));
    }

    // Sums over batches because one material can be spread over several meshes: two red cubes and
    // a red sphere are two batches but three instances.
    int InstancesOf(const Material* material) const {
        int n = 0;
        for (const auto& b : device.Batches())
            if (b.material == material) n += static_cast<int>(b.matrices.size());
        return n;
    }

    Runtime runtime;
    RecordingRenderDevice device;
    Renderer* renderer = nullptr;
};

TEST_F(RendererTest, IdenticalRenderersShareOneInstancedBatch) {
    auto red = Material::Create(Color::Red());
    // The grid keeps all 300 cubes in view: x runs from -3.0 to 2.4, and the integer division i /
    // 10 puts z between 20 and 49.
    for (int i = 0; i < 300; ++i) Add(PrimitiveType::Cube, red, {0.6f * static_cast<float>(i % 10) - 3.0f, 0, 20.0f + i / 10});
    runtime.Step(FRAME);
    ASSERT_EQ(device.Batches().size(), 1u);
    EXPECT_EQ(device.Batches()[0].matrices.size(), 300u);
    EXPECT_EQ(renderer->Stats().batches, 1);
    EXPECT_EQ(renderer->Stats().instances, 300);
}

TEST_F(RendererTest, BatchesSplitByMeshAndMaterialAndFollowMaterialSwaps) {
    auto red = Material::Create(Color::Red());
    auto blue = Material::Create(Color::Blue());
    auto flash = Material::Create(Color::White(), Color::White());
    // Three batches are expected: red cubes (two instances), the red sphere and the blue cube.
    MeshRenderer& hit = Add(PrimitiveType::Cube, red);
    Add(PrimitiveType::Cube, red);
    Add(PrimitiveType::Sphere, red);
    Add(PrimitiveType::Cube, blue);
    runtime.Step(FRAME);
    EXPECT_EQ(device.Batches().size(), 3u);
    EXPECT_EQ(InstancesOf(red.get()), 3);

    // The swapped cube leaves the red cube batch, which keeps one instance, and forms a fourth
    // batch of its own.
    hit.SetMaterial(flash);
    runtime.Step(FRAME);
    EXPECT_EQ(device.Batches().size(), 4u);
    EXPECT_EQ(InstancesOf(flash.get()), 1);
    EXPECT_EQ(InstancesOf(red.get()), 2);

    // Going back to red must merge the cube into its old batch and leave no empty batch behind for
    // the flash material.
    hit.SetMaterial(red);
    runtime.Step(FRAME);
    EXPECT_EQ(device.Batches().size(), 3u);
    // Null selects the shared default material, so GetMaterial gives a usable one at once, without
    // a frame in between.
    hit.SetMaterial(nullptr);
    EXPECT_EQ(hit.GetMaterial(), Material::Default());
}

TEST_F(RendererTest, DrawsOnlyActiveEnabledRenderersInView) {
    auto mat = Material::Create(Color::Green());
    MeshRenderer& hidden = Add(PrimitiveType::Cube, mat);
    MeshRenderer& disabled = Add(PrimitiveType::Cube, mat);
    Add(PrimitiveType::Cube, mat, {0, 0, -10});   // behind the camera
    Add(PrimitiveType::Cube, mat, {500, 0, 10});  // far to the side
    MeshRenderer& visible = Add(PrimitiveType::Cube, mat);
    // Big enough to reach into view although its centre is outside.
    MeshRenderer& huge = Add(PrimitiveType::Cube, mat, {12, 0, 10});
    // Scaled by 10, the cube spans x from 7 to 17 and z from 5 to 15, so a test of its centre
    // alone would drop it.
    huge.GetTransform().SetLocalScale({10, 10, 10});
    hidden.Object().SetActive(false);
    disabled.SetEnabled(false);
    runtime.Step(FRAME);
    // The two instances are the plain visible cube and the huge one. Only the cubes behind and far
    // to the side count as culled; inactive and disabled renderers are left out of that number.
    EXPECT_EQ(InstancesOf(mat.get()), 2);
    EXPECT_EQ(renderer->Stats().culled, 2);

    visible.Object().SetActive(false);
    runtime.Destroy(huge.Object());
    // Only the state after the second frame is checked, so the test does not fix in which of the
    // two the destroyed object disappears.
    runtime.Step(FRAME);
    runtime.Step(FRAME);
    EXPECT_EQ(InstancesOf(mat.get()), 0);
    // An object that was inactive from before the first frame must still start drawing once it is
    // activated.
    hidden.Object().SetActive(true);
    runtime.Step(FRAME);
    EXPECT_EQ(InstancesOf(mat.get()), 1);
}

TEST_F(RendererTest, InstanceMatricesFollowTheTransforms) {
    MeshRenderer& r = Add(PrimitiveType::Cube, Material::Create(Color::Red()), {1, 2, 30});
    runtime.Step(FRAME);
    ASSERT_EQ(device.Batches().size(), 1u);
    // glm matrices are stored by column, so index 3 is the translation column, cut down here to x,
    // y and z.
    EXPECT_EQ(Vector3(device.Batches()[0].matrices[0][3]), Vector3(1, 2, 30));
    r.GetTransform().SetPosition({-1, 0, 12});
    runtime.Step(FRAME);
    EXPECT_EQ(Vector3(device.Batches()[0].matrices[0][3]), Vector3(-1, 0, 12));
}

TEST_F(RendererTest, FrameOrderIsOpaqueThenBlendedThenEffectsThenOverlay) {
    // The blended cube is added before the opaque one, so the expected order cannot come from the
    // order of creation.
    Add(PrimitiveType::Cube, Material::Create(Color::Red().WithAlpha(0.5f)));
    Add(PrimitiveType::Cube, Material::Create(Color::Red()));
    auto& sparks = runtime.CreateObject("Sparks").AddComponent<ParticleSystem>();
    sparks.GetTransform().SetPosition({0, 0, 10});
    sparks.Play();
    std::vector<Call> callsAtOverlay;
    Painter2D* painted = nullptr;
    // The functor captures locals by reference, so the frame has to run while they are in scope.
    // It copies the call list during the overlay, which shows that the overlay call is recorded
    // before the handlers run.
    renderer->OnDrawOverlay.Add(Delegate<Painter2D&>::FromFunctor(this, [&](Painter2D& p) {
        painted = &p;
        callsAtOverlay = device.Calls();
        // Each vertex holds a position in pixels, a texture coordinate pair and a colour with
        // alpha.
        const Vertex2D tri[3] = {{0, 0, 0, 0, 1, 1, 1, 1}, {10, 0, 1, 0, 1, 1, 1, 1}, {0, 10, 0, 1, 1, 1, 1, 1}};
        p.DrawTriangles({}, tri, 3);
    }));
    runtime.Step(FRAME);
    EXPECT_EQ(callsAtOverlay, (std::vector<Call>{Call::Instances, Call::Instances, Call::Particles, Call::Overlay}));
    ASSERT_EQ(device.Batches().size(), 2u);
    EXPECT_FALSE(device.Batches()[0].material->IsTransparent());
    EXPECT_TRUE(device.Batches()[1].material->IsTransparent());
    EXPECT_EQ(painted, &device.Painter());
    EXPECT_EQ(device.RecordedPainter().TriangleVertexCount(), 3);
    EXPECT_EQ(device.FramesEnded(), 1);
    EXPECT_EQ(device.Frame().width, Screen::Width());
}

// The floor comes first, lowest piece first (a piece covers what lies under it, since the floor is
// drawn without a depth test), whatever order the pieces were made in; what stands on it follows,
// cut at the lowest piece's height. A frame without floor cuts nothing.
TEST_F(RendererTest, FloorPiecesComeFirstLowestFirstAndSetTheCut) {
    // The backdrop flag is what makes the renderer treat a piece as floor; the plane shape alone
    // does not.
    auto floor = [](Color c) {
        auto m = Material::Create(c);
        m->SetBackdrop(true);
        return m;
    };
    auto lanes = floor(Color::Green()), ground = floor(Color::Blue()), base = floor(Color::Black());
    auto glass = floor(Color::White().WithAlpha(0.5f));  // a see-through backdrop is drawn with the blended
    auto solid = Material::Create(Color::Red());
    Add(PrimitiveType::Cube, solid, {0, -1.0f, 10});
    Add(PrimitiveType::Plane, lanes, {0, -1.9f, 10});
    Add(PrimitiveType::Plane, ground, {1, -2.0f, 10});
    Add(PrimitiveType::Plane, glass, {0, -3.0f, 10});
    Add(PrimitiveType::Plane, base, {-1, -2.0f, 10});
    // Both ground pieces share a batch, and that batch is placed by its lowest height, -2.5. This
    // puts it ahead of base at -2.0 and lanes at -1.9.
    Add(PrimitiveType::Plane, ground, {-2, -2.5f, 12});  // the ground's lowest piece sets its place
    runtime.Step(FRAME);
    std::vector<const Material*> order;
    for (const auto& b : device.Batches()) order.push_back(b.material);
    // Glass lies lowest of all at -3.0, yet it is blended and therefore drawn last, and it does
    // not lower the cut below -2.5.
    EXPECT_EQ(order, (std::vector<const Material*>{ground.get(), base.get(), lanes.get(), solid.get(), glass.get()}));
    EXPECT_TRUE(device.Frame().floorClip);
    EXPECT_FLOAT_EQ(device.Frame().floorHeight, -2.5f);

    // Only the opaque floor is switched off. Glass stays active, so the next check also shows that
    // a blended backdrop alone sets no cut.
    for (auto* o : runtime.FindAll<MeshRenderer>())
        if (o->GetMaterial()->Backdrop() && !o->GetMaterial()->IsTransparent()) o->Object().SetActive(false);
    runtime.Step(FRAME);
    EXPECT_FALSE(device.Frame().floorClip);
}

TEST_F(RendererTest, WithoutACameraOnlyTheOverlayIsDrawn) {
    Camera::Main()->Object().SetActive(false);
    Add(PrimitiveType::Cube, Material::Create(Color::Red()));
    runtime.Step(FRAME);
    EXPECT_FALSE(device.Frame().hasCamera);
    // The cube would be in view of the camera, so the absence of an Instances call comes from the
    // missing camera alone.
    EXPECT_EQ(device.Calls(), (std::vector<Call>{Call::Overlay}));
}

TEST(HeadlessRendererTest, DrawsNothingButStillHandsOutTextures) {
    Runtime runtime;
    // Adding the system without a device is what makes the renderer headless.
    Renderer& renderer = runtime.AddSystem<Renderer>();
    runtime.CreateObject("Camera").AddComponent<Camera>();
    runtime.CreateObject("Body").AddComponent<MeshRenderer>(PrimitiveType::Cube);
    int overlays = 0;
    renderer.OnDrawOverlay.Add(Delegate<Painter2D&>::FromFunctor(&renderer, [&](Painter2D&) { ++overlays; }));
    runtime.Step(FRAME);
    EXPECT_TRUE(renderer.IsHeadless());
    EXPECT_EQ(overlays, 0);
    EXPECT_EQ(renderer.Stats().instances, 0);
    // 2 x 2 pixels at four bytes each.
    const unsigned char pixels[16] = {};
    TextureHandle a = renderer.Painter().CreateTexture(2, 2, pixels);
    // Equal size and content still give a new id, so textures are not shared by content.
    TextureHandle b = renderer.Painter().CreateTexture(2, 2, pixels);
    EXPECT_TRUE(a);
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(a.width, 2);
    // A texture with zero width is refused, and the handle returned tests false.
    EXPECT_FALSE(renderer.Painter().CreateTexture(0, 4, nullptr));
}

TEST(HeadlessRendererTest, ActsHeadlessOnceAnOwnedDeviceIsGone) {
    Runtime runtime;
    auto device = std::make_shared<RecordingRenderDevice>();
    // The renderer gets only a weak pointer, so this test's shared pointer is the sole owner and
    // the reset below really destroys the device.
    Renderer& renderer = runtime.AddSystem<Renderer>(std::weak_ptr<RenderDevice>(device));
    runtime.CreateObject("Camera").AddComponent<Camera>();
    runtime.CreateObject("Body").AddComponent<MeshRenderer>(PrimitiveType::Cube).GetTransform().SetPosition({0, 0, 5});
    runtime.Step(FRAME);
    EXPECT_FALSE(renderer.IsHeadless());
    EXPECT_EQ(device->Batches().size(), 1u);
    EXPECT_EQ(&renderer.Painter(), &device->Painter());
    device.reset();  // the window closed first
    EXPECT_TRUE(renderer.IsHeadless());
    // Painter must still return something callable after the device is gone, even for a handle
    // this test never obtained from CreateTexture. Nothing is asserted for this call or the frame
    // after it: completing both is the check.
    renderer.Painter().DestroyTexture({5, 1, 1});
    runtime.Step(FRAME);
}

TEST(RecordingPainterTest, RecordsClipsAndRejectsUpdatesOutsideTheTexture) {
    Log::SetConsoleEnabled(false);
    RecordingPainter2D painter;
    // 4 x 4 pixels at four bytes each, enough for the smaller updates too.
    const unsigned char pixels[64] = {};
    TextureHandle t = painter.CreateTexture(4, 4, pixels);
    // The region ends at column and row 2 + 2 = 4, exactly the texture's edge, so it is accepted.
    // The next one ends at column 3 + 2 = 5 and is not counted.
    painter.UpdateTexture(t, 2, 2, 2, 2, pixels);
    painter.UpdateTexture(t, 3, 0, 2, 2, pixels);  // one column too wide
    EXPECT_EQ(painter.UpdateCount(), 1);
    const Vertex2D tri[3] = {};
    painter.SetClip(5, 6, 7, 8);
    painter.DrawTriangles(t, tri, 3);
    // A clip of zero size switches clipping off; it does not clip everything away.
    painter.SetClip(0, 0, 0, 0);
    painter.DrawTriangles({}, tri, 3);
    ASSERT_EQ(painter.Draws().size(), 2u);
    EXPECT_TRUE(painter.Draws()[0].clipped);
    EXPECT_EQ(painter.Draws()[0].clipHeight, 8);
    EXPECT_EQ(painter.Draws()[0].texture, t.id);
    EXPECT_FALSE(painter.Draws()[1].clipped);
    painter.DestroyTexture(t);
    EXPECT_FALSE(painter.HasTexture(t.id));
    Log::SetConsoleEnabled(true);
}

}  // namespace
