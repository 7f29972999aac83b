/*
 * Checks the fixed joystick that reports a direction: the finger's offset from the centre becomes
 * a unit vector, or zero inside the dead zone, while the knob shows the offset itself up to the
 * rim. Fingers are injected relative to the screen centre, where the fixture places the widget.
 * Besides the values, the tests pin down who owns the joystick: the finger that pressed it keeps
 * it until it lifts or the widget is hidden.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Game/Backend/Gameplay/Configs/Input/InputConfig.h"
#include "Game/Frontend/Gameplay/Joysticks/JoystickBuilder.h"
#include "Game/Frontend/Gameplay/Joysticks/JoystickWidget.h"
#include "Game/Frontend/Gameplay/InputWidgetFixture.h"

namespace {

using namespace InputWidgetTest;

// The fixed joystick at the screen centre: 340 wide (rim at 170), dead zone 25.
class JoystickWidgetTest : public InputWidgetFixture {
protected:
    JoystickWidgetTest() {
        Game::AimJoystickConfig data;
        data.anchor = {0.5f, 0.5f};
        data.position = {0.0f, 0.0f};
        data.size = 340.0f;
        data.deadZone = 25.0f;
        joystick = &Game::JoystickBuilder::BuildAim(*canvasObject, data);
        knob = canvasObject->GetScene().Find("Canvas/AimJoystick/Knob")->GetComponent<Engine::UI::UIRect>();
        events.Watch(*joystick);
    }

    Game::JoystickWidget* joystick = nullptr;
    Engine::UI::UIRect* knob = nullptr;
    EventCounter events;
};

TEST_F(JoystickWidgetTest, ValueIsTheUnitDirectionOutsideTheDeadZoneAndTheKnobStopsAtTheRim) {
    struct Case {
        const char* name;
        Vector2 finger;  // from the centre
        Vector2 value;
        Vector2 knob;
    };
    const float d = std::sqrt(0.5f);
    // The knob and the value follow different rules. At 20 the value is zero but the knob still
    // moves by 20; at 30 the value is already full length. An offset of (500, -500) is about 707
    // long, so the knob is cut to 170 along the same diagonal, about 120 on each axis.
    const Case cases[] = {
        {"inside the dead zone", {20.0f, 0.0f}, {0.0f, 0.0f}, {20.0f, 0.0f}},
        {"just past it", {30.0f, 0.0f}, {1.0f, 0.0f}, {30.0f, 0.0f}},
        {"down, half way", {0.0f, -100.0f}, {0.0f, -1.0f}, {0.0f, -100.0f}},
        {"diagonal", {100.0f, 100.0f}, {d, d}, {100.0f, 100.0f}},
        {"far outside the rim", {600.0f, 0.0f}, {1.0f, 0.0f}, {170.0f, 0.0f}},
        {"far outside on a diagonal", {500.0f, -500.0f}, {d, -d}, {170.0f * d, -170.0f * d}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The press lands inside the widget and the move then goes to the case's offset. Pressing
        // directly at 600 from the centre would miss a widget that reaches only 170.
        Down(1, Center() + Vector2(0.0f, 1.0f));
        Move(1, Center() + c.finger);
        EXPECT_TRUE(joystick->IsActive());
        EXPECT_NEAR(joystick->Value().x, c.value.x, 1e-4f);
        EXPECT_NEAR(joystick->Value().y, c.value.y, 1e-4f);
        EXPECT_NEAR(knob->AnchoredPosition().x, c.knob.x, 1e-3f);
        EXPECT_NEAR(knob->AnchoredPosition().y, c.knob.y, 1e-3f);
        Up(1, Center() + c.finger);
    }
}

TEST_F(JoystickWidgetTest, PressReadsTheFingerAtOnceAndReleaseResetsValueAndKnob) {
    Down(1, Center() + Vector2(-80.0f, 0.0f));
    EXPECT_EQ(joystick->Value(), Vector2(-1.0f, 0.0f));
    EXPECT_EQ(events.down, 1);
    // The press alone is 80 from the centre, past the dead zone, so it raises a drag event as well
    // as the down event.
    EXPECT_EQ(events.drag, 1);
    Move(1, Center() + Vector2(-10.0f, 0.0f));  // back into the dead zone: no drag event
    EXPECT_EQ(joystick->Value(), Vector2(0.0f));
    EXPECT_EQ(events.drag, 1);
    // Deflects the stick again, so that the release has a value and a knob offset to clear.
    Move(1, Center() + Vector2(0.0f, 90.0f));
    Up(1, Center() + Vector2(0.0f, 90.0f));
    EXPECT_FALSE(joystick->IsActive());
    EXPECT_EQ(joystick->Value(), Vector2(0.0f));
    EXPECT_EQ(knob->AnchoredPosition(), Vector2(0.0f));
    EXPECT_EQ(events.up, 1);
}

TEST_F(JoystickWidgetTest, ASecondFingerOnTheHeldJoystickNeitherStealsNorReleasesIt) {
    Down(1, Center() + Vector2(100.0f, 0.0f));
    Down(2, Center() + Vector2(-100.0f, 0.0f));
    // The second finger both presses and moves on the widget, yet the value must stay the first
    // finger's (1, 0).
    Move(2, Center() + Vector2(0.0f, -100.0f));
    EXPECT_EQ(joystick->Value(), Vector2(1.0f, 0.0f));
    Up(2, Center());
    EXPECT_TRUE(joystick->IsActive());
    EXPECT_EQ(events.down, 1);
    EXPECT_EQ(events.up, 0);
    Move(1, Center() + Vector2(0.0f, 100.0f));
    EXPECT_EQ(joystick->Value(), Vector2(0.0f, 1.0f));
}

TEST_F(JoystickWidgetTest, HidingAHeldJoystickLetsGoOfIt) {
    Down(1, Center() + Vector2(100.0f, 0.0f));
    joystick->Object().SetActive(false);
    // No frame runs after hiding, so the release and its up event have to happen within SetActive
    // itself.
    EXPECT_FALSE(joystick->IsActive());
    EXPECT_EQ(joystick->Value(), Vector2(0.0f));
    EXPECT_EQ(events.up, 1);
    // The finger that held it lifts later: nothing more happens.
    joystick->Object().SetActive(true);
    Up(1, Center());
    EXPECT_EQ(events.up, 1);
}

}  // namespace
