/*
 * Checks how the keyboard and a finger share the move joystick. Keys feed smoothed axes that set
 * the joystick's value over several frames, while a finger sets it by its drag at once. Ownership
 * is what the tests guard: keys may hold a free joystick, a finger takes it from them, and neither
 * idle nor lifted keys may end a finger's hold.
 */
#include <gtest/gtest.h>

#include "Engine/Input/Key.h"
#include "Game/Backend/Gameplay/Configs/Input/InputConfig.h"
#include "Game/Frontend/Gameplay/Joysticks/FloatingJoystickWidget.h"
#include "Game/Frontend/Gameplay/Joysticks/JoystickBuilder.h"
#include "Game/Frontend/Gameplay/InputWidgetFixture.h"

namespace {

using namespace InputWidgetTest;

// The move joystick with its keyboard driver, over the lower half of the screen.
class KeyboardMovementTest : public InputWidgetFixture {
protected:
    KeyboardMovementTest() {
        Game::MoveJoystickConfig data;
        // The fields not set here keep the config's defaults, and the finger tests below depend on
        // them: a drag of 100 is expected to give 0.5, which is 200 units per unit of output.
        data.areaAnchorMax = {1.0f, 0.5f};
        data.keyboard = true;
        joystick = &Game::JoystickBuilder::BuildMove(*canvasObject, data);
        base = canvasObject->GetScene().Find("Canvas/MoveJoystick/Base")->GetComponent<Engine::UI::UIRect>();
        events.Watch(*joystick);
    }

    Game::FloatingJoystickWidget* joystick = nullptr;
    Engine::UI::UIRect* base = nullptr;
    EventCounter events;
};

TEST_F(KeyboardMovementTest, KeysDriveTheValueThroughTheAxesAndLettingGoReleasesIt) {
    const Vector2 baseAtRest = ScreenCenter(*base);
    input->InjectKeyDown(Engine::Key::D);
    input->InjectKeyDown(Engine::Key::Up);
    Frames();
    EXPECT_TRUE(joystick->IsActive());
    EXPECT_GT(joystick->Value().x, 0.0f) << "the value arrives in the frame the key goes down";
    Frames(30);
    // Both axes reach 1 on their own, so a diagonal from the keys is longer than 1 and isn't cut
    // to unit length.
    EXPECT_EQ(joystick->Value(), Vector2(1.0f, 1.0f));
    EXPECT_EQ(ScreenCenter(*base), baseAtRest) << "the keyboard holds the base where it is";
    EXPECT_EQ(events.down, 1);
    EXPECT_GT(events.drag, 0);

    input->InjectKeyUp(Engine::Key::D);
    input->InjectKeyUp(Engine::Key::Up);
    Frames(30);  // the axes ease back to zero
    EXPECT_FALSE(joystick->IsActive());
    EXPECT_EQ(joystick->Value(), Vector2(0.0f));
    EXPECT_EQ(events.up, 1);
}

TEST_F(KeyboardMovementTest, IdleKeysNeverReleaseAFinger) {
    Down(1, {300.0f, 400.0f});
    Move(1, {400.0f, 400.0f});
    // The axes are at zero during these frames; a driver that took that as its own release would
    // drop the finger's hold.
    Frames(10);
    EXPECT_TRUE(joystick->IsActive());
    EXPECT_EQ(joystick->Value(), Vector2(0.5f, 0.0f));
    EXPECT_EQ(events.up, 0);
}

TEST_F(KeyboardMovementTest, AFingerTakesOverFromTheKeysAndKeepsTheJoystickWhenTheyLift) {
    input->InjectKeyDown(Engine::Key::A);
    Frames(5);
    ASSERT_TRUE(joystick->HeldByKeyboard());
    Down(1, {300.0f, 400.0f});
    Move(1, {300.0f, 500.0f});
    EXPECT_FALSE(joystick->HeldByKeyboard());
    EXPECT_EQ(joystick->Value(), Vector2(0.0f, 0.5f)) << "the finger's value, not the keys'";
    // The A axis now eases back to zero while the finger still holds, which must neither change
    // the value nor raise a release.
    input->InjectKeyUp(Engine::Key::A);
    Frames(30);
    EXPECT_TRUE(joystick->IsActive());
    EXPECT_EQ(joystick->Value(), Vector2(0.0f, 0.5f));
    Up(1, {300.0f, 500.0f});
    EXPECT_FALSE(joystick->IsActive());
}

}  // namespace
