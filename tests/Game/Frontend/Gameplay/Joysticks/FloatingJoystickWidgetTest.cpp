/*
 * Drives the floating move joystick with injected fingers and checks its value, base, knob and
 * events over a press, a drag and a release. The fixture builds the joystick with the real
 * builder, then finds base and knob by scene path so the tests can measure them on screen. Down,
 * Move and Up run a frame after injecting, so a result can be read straight after the call. The
 * event counter is attached before a finger goes down.
 */
#include <gtest/gtest.h>

#include "Game/Backend/Gameplay/Configs/Input/InputConfig.h"
#include "Game/Frontend/Gameplay/Joysticks/FloatingJoystickWidget.h"
#include "Game/Frontend/Gameplay/Joysticks/JoystickBuilder.h"
#include "Game/Frontend/Gameplay/InputWidgetFixture.h"

namespace {

using namespace InputWidgetTest;

// The floating joystick over the lower half of the screen: base 400 wide (knob reach 120), dead
// zone 25, 200 units per unit of output.
class FloatingJoystickWidgetTest : public InputWidgetFixture {
protected:
    FloatingJoystickWidgetTest() {
        Game::MoveJoystickConfig data;
        data.areaAnchorMin = {0.0f, 0.0f};
        data.areaAnchorMax = {1.0f, 0.5f};
        data.baseSize = 400.0f;
        data.deadZone = 25.0f;
        data.outputSubdivision = 200.0f;
        data.keyboard = false;
        joystick = &Game::JoystickBuilder::BuildMove(*canvasObject, data);
        auto& scene = canvasObject->GetScene();
        base = scene.Find("Canvas/MoveJoystick/Base")->GetComponent<Engine::UI::UIRect>();
        knob = scene.Find("Canvas/MoveJoystick/Base/Knob")->GetComponent<Engine::UI::UIRect>();
        events.Watch(*joystick);
    }

    Vector2 BaseOnScreen() const { return ScreenCenter(*base); }
    Vector2 KnobOnScreen() const { return ScreenCenter(*knob); }

    Game::FloatingJoystickWidget* joystick = nullptr;
    Engine::UI::UIRect* base = nullptr;
    Engine::UI::UIRect* knob = nullptr;
    EventCounter events;
};

TEST_F(FloatingJoystickWidgetTest, BaseAndKnobLandWhereTheFingerGoesDown) {
    const Vector2 finger{300.0f, 500.0f};
    // The base has to rest somewhere else first, or the equality below would hold even if the
    // press moved nothing.
    ASSERT_NE(BaseOnScreen(), finger);
    Down(1, finger);
    EXPECT_TRUE(joystick->IsActive());
    EXPECT_EQ(BaseOnScreen(), finger);
    EXPECT_EQ(KnobOnScreen(), finger);
    EXPECT_EQ(joystick->Value(), Vector2(0.0f));
    EXPECT_EQ(events.down, 1);
}

TEST_F(FloatingJoystickWidgetTest, ValueGrowsWithTheDeflectionAndTheBaseFollowsAFingerPastTheRim) {
    struct Case {
        const char* name;
        Vector2 drag;  // from where the finger went down
        Vector2 value;
        Vector2 baseMoved;
        Vector2 knob;  // relative to the base, after the move
    };
    // The value is the drag from the press point divided by 200 and held at 1, whether or not the
    // base has followed. A drag of 300 would give 1.5, so it reads 1; the base moves 300 - 120 =
    // 180 and the knob stays 120 from it. A drag of 150 upward gives 150 / 200 = 0.75 with the
    // base moved by 30.
    const Case cases[] = {
        {"inside the dead zone", {20.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
        {"inside the rim", {100.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {100.0f, 0.0f}},
        {"each component on its own", {60.0f, -100.0f}, {0.3f, -0.5f}, {0.0f, 0.0f}, {60.0f, -100.0f}},
        {"past the rim", {300.0f, 0.0f}, {1.0f, 0.0f}, {180.0f, 0.0f}, {120.0f, 0.0f}},
        {"past the rim upward", {0.0f, 150.0f}, {0.0f, 0.75f}, {0.0f, 30.0f}, {0.0f, 120.0f}},
    };
    const Vector2 press{400.0f, 500.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Down(1, press);
        Move(1, press + c.drag);
        EXPECT_NEAR(joystick->Value().x, c.value.x, 1e-4f);
        EXPECT_NEAR(joystick->Value().y, c.value.y, 1e-4f);
        const Vector2 moved = BaseOnScreen() - press;
        EXPECT_NEAR(moved.x, c.baseMoved.x, 1e-3f);
        EXPECT_NEAR(moved.y, c.baseMoved.y, 1e-3f);
        EXPECT_NEAR(knob->AnchoredPosition().x, c.knob.x, 1e-3f);
        EXPECT_NEAR(knob->AnchoredPosition().y, c.knob.y, 1e-3f);
        // Lifting the finger ends the hold, so the next case is a new press that brings the base
        // back to the same starting point.
        Up(1, press + c.drag);
    }
}

TEST_F(FloatingJoystickWidgetTest, ReleaseResetsValueAndKnobButTheBaseStaysWhereItWas) {
    Down(1, {400.0f, 500.0f});
    Move(1, {700.0f, 500.0f});
    // The drag of 300 has taken the base 180 past the press, to x = 580, so a jump back to the
    // press point or the rest position would show below.
    const Vector2 baseBefore = BaseOnScreen();
    Up(1, {700.0f, 500.0f});
    EXPECT_FALSE(joystick->IsActive());
    EXPECT_EQ(joystick->Value(), Vector2(0.0f));
    EXPECT_EQ(knob->AnchoredPosition(), Vector2(0.0f));
    EXPECT_EQ(BaseOnScreen(), baseBefore);
    EXPECT_EQ(events.up, 1);
}

TEST_F(FloatingJoystickWidgetTest, AFingerOutsideTheAreaDoesNotReachIt) {
    Down(1, {540.0f, 1500.0f});  // upper half
    EXPECT_FALSE(joystick->IsActive());
    EXPECT_EQ(events.down, 0);
}

}  // namespace
