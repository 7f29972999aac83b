#include "Engine/Rendering/RecordingPainter2D.h"
#include "SandboxFixture.h"
#include "Support/AllocationCounter.h"

namespace SandboxTesting {
namespace {

// A device that draws nothing and keeps nothing, so every allocation counted is the engine's own.
class DiscardingRenderDevice final : public Engine::RenderDevice {
public:
    void BeginFrame(const Engine::FrameInfo&) override { drawCalls = 0; }
    void DrawInstances(const Engine::InstanceBatch&) override { ++drawCalls; }
    void DrawParticles(const Engine::ParticleInstance*, int) override { ++drawCalls; }
    void DrawColorTriangles(const Engine::ColorVertex*, int) override { ++drawCalls; }
    void BeginOverlay() override { _painter.ClearDraws(); }
    void EndFrame() override {}
    Engine::Painter2D& Painter() override { return _painter; }

    int OverlayDraws() const { return _painter.DrawCount(); }
    int drawCalls = 0;

private:
    Engine::RecordingPainter2D _painter{false};
};

class SandboxAllocationTest : public SandboxFixture {};

struct AllocationCase {
    const char* name;
    bool drawn;  // through a render device, as in a window
};

// Once every ball is out and every pool has been used, a frame of the sandbox allocates nothing:
// not the physics, the balls, the trails, the sparks, the HUD's layout nor (when drawn) the
// renderer and the UI's draw lists. Taps on the button and the floor run between measured frames
// and are measured too. Set LB_TRACE_ALLOCATIONS=1 to see where an allocation comes from.
TEST_F(SandboxAllocationTest, SteadyFramesAllocateNothing) {
    ASSERT_TRUE(TestSupport::AllocationCountingInstalled());
    for (const AllocationCase c : {AllocationCase{"headless", false}, AllocationCase{"drawn", true}}) {
        SCOPED_TRACE(c.name);
        DiscardingRenderDevice device;
        Start(c.drawn ? &device : nullptr);
        const Vector2 button = CenterOf("Hud/BottomPanel/LaunchButton");
        const Vector2 floor(540.0f, 1100.0f);
        // Every ball out, the tap paths and the spark pool used once.
        Frames(60 * 14);
        for (int i = 0; i < 3; ++i) {
            Tap(button);
            Tap(floor);
        }
        Frames(120);
        ASSERT_EQ(launcher->BallCount(), SandboxLayout::MAX_BALLS);

        std::int64_t worst = 0;
        int worstFrame = -1;
        std::int64_t total = 0;
        for (int frame = 0; frame < 400; ++frame) {
            TestSupport::AllocationCounter counter;
            if (frame % 100 == 50) {
                Tap(frame % 200 == 50 ? button : floor);
            } else {
                Frames(1);
            }
            total += counter.Count();
            if (counter.Count() > worst) worst = counter.Count(), worstFrame = frame;
        }
        EXPECT_EQ(total, 0) << "worst frame " << worstFrame << " allocated " << worst << " times";
        if (c.drawn) {
            EXPECT_GT(device.drawCalls, 0) << "the scene was drawn";
            EXPECT_GT(device.OverlayDraws(), 0) << "the HUD was drawn";
        }
    }
}

}  // namespace
}  // namespace SandboxTesting
