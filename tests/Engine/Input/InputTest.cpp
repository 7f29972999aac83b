/*
 * Drives Input without a window or device: each test queues raw input through the Inject calls,
 * and the following Runtime::Step applies it. The fixture adds the system to a fresh runtime and
 * records the pointer events it raises, so a test can check both the event stream and the state
 * that can be polled afterwards. Checks belong after a Step, since injecting alone changes nothing
 * that can be seen. Tests that need a clean record empty it once their setup frames have run.
 */
#include "Engine/Input/Input.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Runtime.h"

namespace {

using namespace Engine;

constexpr float FRAME = 1.0f / 60.0f;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        input = &runtime.AddSystem<Input>();
        input->OnPointer.Add(Delegate<const PointerEvent&>::FromFunctor(this, [this](const PointerEvent& e) {
            events.push_back(e);
        }));
    }

    Runtime runtime;
    Input* input = nullptr;
    std::vector<PointerEvent> events;
};

TEST_F(InputTest, InjectedPointersGiveDownDragUpWithTheirIds) {
    input->InjectPointerDown(1, {100, 200});
    input->InjectPointerDown(2, {500, 900});
    input->InjectPointerMove(1, {110, 260});
    EXPECT_TRUE(events.empty()) << "input is applied at the start of the next frame";
    runtime.Step(FRAME);
    input->InjectPointerMove(2, {520, 900});
    input->InjectPointerUp(1, {120, 270});
    runtime.Step(FRAME);

    ASSERT_EQ(events.size(), 5u);
    struct Expected {
        int id;
        PointerPhase phase;
        Vector2 position, delta, press;
    };
    // Events keep the order of injection, also between pointers. Each delta counts from that
    // pointer's own last position, even across frames: pointer 1 was left at (110, 260), so
    // lifting it at (120, 270) gives (10, 10). The press position stays at (100, 200) until the
    // pointer is lifted.
    const Expected expected[] = {
        {1, PointerPhase::Down, {100, 200}, {0, 0}, {100, 200}},
        {2, PointerPhase::Down, {500, 900}, {0, 0}, {500, 900}},
        {1, PointerPhase::Drag, {110, 260}, {10, 60}, {100, 200}},
        {2, PointerPhase::Drag, {520, 900}, {20, 0}, {500, 900}},
        {1, PointerPhase::Up, {120, 270}, {10, 10}, {100, 200}},
    };
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].pointerId, expected[i].id);
        EXPECT_EQ(events[i].phase, expected[i].phase);
        EXPECT_EQ(events[i].position, expected[i].position);
        EXPECT_EQ(events[i].delta, expected[i].delta);
        EXPECT_EQ(events[i].pressPosition, expected[i].press);
    }
    EXPECT_FALSE(input->IsPointerDown(1));
    // Has to be fatal, because the next check dereferences what FindPointer returns.
    ASSERT_TRUE(input->IsPointerDown(2));
    EXPECT_EQ(input->FindPointer(2)->position, Vector2(520, 900));
}

TEST_F(InputTest, IgnoresMovesWithoutChangeAndPointersThatAreNotDown) {
    input->InjectPointerDown(5, {40, 50});
    runtime.Step(FRAME);
    EXPECT_FALSE(input->HasMouse()) << "a finger is not a mouse";
    input->InjectPointerUp(5, {40, 50});
    runtime.Step(FRAME);
    // Drops the press and release of finger 5, so the count below covers the last frame alone.
    events.clear();
    input->InjectPointerMove(Input::MOUSE_POINTER_ID, {40, 50});  // hovering mouse
    input->InjectPointerUp(7, {0, 0});
    input->InjectPointerDown(3, {10, 10});
    input->InjectPointerDown(3, {30, 30});  // a second press of a held pointer
    // Repeats the position of the first press. Had the second press moved the pointer to (30, 30),
    // this would show up as a Drag.
    input->InjectPointerMove(3, {10, 10});
    runtime.Step(FRAME);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, PointerPhase::Down);
    // A hovering mouse raises no event, yet its position is still tracked. It does not count as a
    // held pointer either, which leaves pointer 3 as the single entry below.
    EXPECT_EQ(input->MousePosition(), Vector2(40, 50));
    EXPECT_TRUE(input->HasMouse());
    EXPECT_EQ(input->Pointers().size(), 1u);
}

TEST_F(InputTest, ReleaseAllLiftsEveryPointerAndKey) {
    input->InjectPointerDown(Input::MOUSE_POINTER_ID, {1, 1});
    input->InjectPointerDown(1, {2, 2});
    input->InjectKeyDown(Key::W);
    runtime.Step(FRAME);
    events.clear();
    input->InjectReleaseAll();
    runtime.Step(FRAME);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, PointerPhase::Up);
    EXPECT_EQ(events[1].phase, PointerPhase::Up);
    EXPECT_TRUE(input->Pointers().empty());
    EXPECT_FALSE(input->GetKey(Key::W));
    // A forced release gives the same key-up edge as an ordinary one, so code waiting for the edge
    // still sees it.
    EXPECT_TRUE(input->GetKeyUp(Key::W));
}

TEST_F(InputTest, ALostFocusLiftsEverythingAndIsSeenForOneFrame) {
    input->InjectPointerDown(1, {2, 2});
    input->InjectKeyDown(Key::Escape);
    runtime.Step(FRAME);
    EXPECT_FALSE(input->LostFocus());
    input->InjectFocusLost();
    runtime.Step(FRAME);
    EXPECT_TRUE(input->LostFocus());
    EXPECT_TRUE(input->Pointers().empty());
    EXPECT_FALSE(input->GetKey(Key::Escape));
    // Nothing is injected here: the passing of a frame is enough to clear the flag.
    runtime.Step(FRAME);
    EXPECT_FALSE(input->LostFocus());
    input->InjectReleaseAll();
    runtime.Step(FRAME);
    EXPECT_FALSE(input->LostFocus()) << "lifting the keys alone is not a focus change";
}

TEST_F(InputTest, InputInjectedByAHandlerWaitsForTheNextFrame) {
    // Queues the release while the press is still being delivered. It must not join the batch
    // being worked through, so the first Step records the Down alone and the second one the Up.
    input->OnPointer.Add(Delegate<const PointerEvent&>::FromFunctor(input, [this](const PointerEvent& e) {
        if (e.phase == PointerPhase::Down) input->InjectPointerUp(e.pointerId, e.position);
    }));
    input->InjectPointerDown(4, {5, 5});
    runtime.Step(FRAME);
    ASSERT_EQ(events.size(), 1u);
    runtime.Step(FRAME);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].phase, PointerPhase::Up);
}

TEST_F(InputTest, KeyEdgesLastOneFrame) {
    input->InjectKeyDown(Key::Space);
    runtime.Step(FRAME);
    EXPECT_TRUE(input->GetKey(Key::Space));
    EXPECT_TRUE(input->GetKeyDown(Key::Space));
    runtime.Step(FRAME);
    EXPECT_TRUE(input->GetKey(Key::Space));
    EXPECT_FALSE(input->GetKeyDown(Key::Space));
    // The up edge mirrors the down edge: true in the frame that applies the release, gone one Step
    // later.
    input->InjectKeyUp(Key::Space);
    runtime.Step(FRAME);
    EXPECT_FALSE(input->GetKey(Key::Space));
    EXPECT_TRUE(input->GetKeyUp(Key::Space));
    runtime.Step(FRAME);
    EXPECT_FALSE(input->GetKeyUp(Key::Space));
}

TEST_F(InputTest, RawAxesFromArrowsAndWasd) {
    struct Case {
        std::vector<Key> held;
        float horizontal, vertical;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{Key::Right}, 1, 0},
        {{Key::A}, -1, 0},
        {{Key::Up}, 0, 1},
        {{Key::S}, 0, -1},
        {{Key::D, Key::W}, 1, 1},
        {{Key::Left, Key::Right}, 0, 0},  // opposite keys cancel
        {{Key::Left, Key::A}, -1, 0},     // both bindings of one side count once
        {{Key::Down, Key::W}, 0, 0},
    };
    for (const Case& c : cases) {
        for (Key k : c.held) input->InjectKeyDown(k);
        runtime.Step(FRAME);
        EXPECT_EQ(input->GetAxisRaw("Horizontal"), c.horizontal);
        EXPECT_EQ(input->GetAxisRaw("Vertical"), c.vertical);
        // Lifts the keys between cases, since a key still held would add to the axis of the next
        // one.
        input->InjectReleaseAll();
        runtime.Step(FRAME);
    }
    // A name that is neither of the two axes reads as zero.
    EXPECT_EQ(input->GetAxisRaw("Jump"), 0.0f);
}

TEST_F(InputTest, SmoothedAxisEasesInSnapsOnReversalAndSettlesToZero) {
    input->InjectKeyDown(Key::D);
    runtime.Step(FRAME);
    const float first = input->GetAxis("Horizontal");
    EXPECT_NEAR(first, Input::AXIS_SENSITIVITY * FRAME, 1e-4f);
    // Thirty frames are half a second, enough to reach the end of the range. The exact comparison
    // shows that the value is clamped at 1 and does not overshoot.
    for (int i = 0; i < 30; ++i) runtime.Step(FRAME);
    EXPECT_EQ(input->GetAxis("Horizontal"), 1.0f);

    input->InjectKeyUp(Key::D);
    input->InjectKeyDown(Key::A);
    runtime.Step(FRAME);
    // The value drops to zero on reversal and then takes one step to the left. Easing back from 1
    // would give 1 minus that step.
    EXPECT_NEAR(input->GetAxis("Horizontal"), -Input::AXIS_SENSITIVITY * FRAME, 1e-4f);

    input->InjectKeyUp(Key::A);
    for (int i = 0; i < 30; ++i) runtime.Step(FRAME);
    EXPECT_EQ(input->GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(input->GetAxis("Vertical"), 0.0f);
}

// Uses no fixture, because InputTest adds the system in SetUp and the null result before that
// could not be checked.
TEST(InputCurrentTest, FindsTheSystemOfTheCurrentRuntime) {
    Runtime runtime;
    EXPECT_EQ(Input::Current(), nullptr);
    Input& input = runtime.AddSystem<Input>();
    EXPECT_EQ(Input::Current(), &input);
}

}  // namespace
