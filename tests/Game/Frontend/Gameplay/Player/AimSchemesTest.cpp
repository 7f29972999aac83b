/*
 * Runs the whole control path with the shipped data: injected fingers and keys reach the widgets,
 * the player controller reads the widget of the current scheme, and the avatar receives the aim
 * and move directions. Number keys, Tab and the on-screen menu switch schemes, and switching also
 * changes which widgets are shown. The tests read the outcome at the far end, from the avatar, so
 * they let a few frames pass after an input. Expected aims come from the avatar's cone or from the
 * floor point a widget reports.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Core/Scene.h"
#include "Game/Backend/Data/GameData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Backend/ITimeManager.h"
#include "Game/Frontend/Gameplay/UI/ICharacterViewFactory.h"
#include "Game/Utilities/IInitializer.h"
#include "Game/Frontend/Gameplay/Aim/CrossHairView.h"
#include "Game/Frontend/Gameplay/Aim/DragController.h"
#include "Game/Frontend/Gameplay/Aim/FloorCameraFixture.h"
#include "Game/Frontend/Gameplay/Aim/TouchController.h"
#include "Game/Frontend/Gameplay/Joysticks/JoystickWidget.h"
#include "Game/Frontend/Gameplay/Player/AimModeChangerView.h"
#include "Game/Frontend/Gameplay/Player/PlayerAvatar.h"
#include "Game/Frontend/Gameplay/Player/PlayerController.h"
#include "Game/Frontend/Gameplay/Player/PlayerInputBuilder.h"

namespace {

using namespace InputWidgetTest;
using Game::ControlType;

// The shipped controls over a floor camera, driven by injected fingers and keys as a player would.
class AimSchemesTest : public FloorCameraFixture {
protected:
    // The order matters: the data is loaded before the avatar and the controls are built from it,
    // and the builder needs the finished avatar. Two frames and a layout pass follow, so screen
    // positions are usable when a test starts. The touch, aim and crosshair widgets start hidden,
    // so the lookups must find inactive objects too.
    AimSchemesTest() {
        Game::DataErrors errors;
        EXPECT_TRUE(Game::GameData::Load(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, data));
        avatar = &player->AddComponent<Game::PlayerAvatar>(data.playerScene.avatar);
        parts = Game::PlayerInputBuilder::Build(runtime->ActiveScene(), data.input, data.playerScene, *avatar, camera);
        Frames(2);
        ui->UpdateLayout();
        drag = runtime->FindFirst<Game::DragController>(true);
        touch = runtime->FindFirst<Game::TouchController>(true);
        aim = runtime->FindFirst<Game::JoystickWidget>(true);
        crosshair = runtime->FindFirst<Game::CrossHairView>(true);
    }
    // Press and release get a frame of their own, so a key pressed several times in a row, as Tab
    // is below, counts as a new press each time.
    void Key(Engine::Key key) {
        input->InjectKeyDown(key);
        Frames();
        input->InjectKeyUp(key);
        Frames();
    }
    ControlType Scheme() const { return parts.controller->CurrentControlType(); }
    bool Shown(const Engine::Component* c) const { return c->Object().ActiveInHierarchy(); }
    // The aim the avatar was handed, on the floor plane (x, z).
    Vector2 Aim() const { return {avatar->AimDirection().x, avatar->AimDirection().z}; }
    // A missing path is reported as a failure and yields (0, 0), so the test goes on without using
    // a null object. The layout must be current, since the centre comes from the element's world
    // corners.
    Vector2 CentreOf(const char* path) {
        Engine::SceneObject* o = runtime->ActiveScene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? ScreenCenter(*o->GetComponent<Engine::UI::UIRect>()) : Vector2(0.0f);
    }
    // Finger 9 is not used by the drags in these tests, so a tap can't be mistaken for one of
    // their fingers.
    void Tap(Vector2 at) {
        Down(9, at);
        Up(9, at);
    }

    Game::GameData data;
    Game::PlayerAvatar* avatar = nullptr;
    Game::PlayerInputBuilder::Parts parts;
    Game::DragController* drag = nullptr;
    Game::TouchController* touch = nullptr;
    Game::JoystickWidget* aim = nullptr;
    Game::CrossHairView* crosshair = nullptr;
};

TEST_F(AimSchemesTest, TheSceneStartsInTheDataSchemeShowingOnlyItsWidgets) {
    // The Tab test also counts on this starting scheme, since its expected order begins after
    // Drag.
    ASSERT_EQ(data.playerScene.control.defaultControlType, ControlType::Drag);
    EXPECT_EQ(Scheme(), ControlType::Drag);
    EXPECT_TRUE(Shown(drag));
    EXPECT_FALSE(Shown(touch));
    EXPECT_FALSE(Shown(aim));
    EXPECT_FALSE(Shown(crosshair));
    EXPECT_FALSE(parts.modeView->MenuShown());
}

TEST_F(AimSchemesTest, EachSchemeAimsFromItsOwnWidget) {
    // Joystick: the thumb's direction, inside the cone.
    Key(Engine::Key::Digit1);
    ASSERT_EQ(Scheme(), ControlType::Joystick);
    EXPECT_TRUE(Shown(aim));
    EXPECT_FALSE(Shown(drag));
    const Vector2 stick = ScreenCenter(*aim->Object().GetComponent<Engine::UI::UIRect>());
    Down(1, stick);
    Move(1, stick + Vector2(100.0f, 0.0f));
    Frames(3);
    // The thumb points straight right, (1, 0), which is 90 degrees from forward. The avatar brings
    // it to the rim at 80 degrees: sin 80 = 0.985 sideways and cos 80 = 0.174 forward.
    EXPECT_NEAR(Aim().x, 0.985f, 1e-3f);
    EXPECT_NEAR(Aim().y, 0.174f, 1e-3f);
    // Let go: the aim stays where the thumb left it.
    Up(1, stick + Vector2(100.0f, 0.0f));
    Frames(3);
    EXPECT_NEAR(Aim().x, 0.985f, 1e-3f);

    // Touch: toward the floor point under the finger.
    Key(Engine::Key::Digit2);
    ASSERT_EQ(Scheme(), ControlType::Touch);
    EXPECT_TRUE(Shown(touch));
    EXPECT_FALSE(Shown(aim));
    const Vector3 floorPoint{1.5f, 0.0f, 6.0f};
    // Projecting a chosen floor point to the screen gives a finger position whose answer is known:
    // the touch widget has to turn it back into the same point.
    const Vector3 screenPoint = camera->WorldToScreenPoint(floorPoint);
    ASSERT_GT(screenPoint.y, 0.45f * screen.y) << "above the move joystick's area";
    Down(2, {screenPoint.x, screenPoint.y});
    Frames(3);
    // The direction is taken from the point the widget reports, not from floorPoint, so the loose
    // 0.05 of the round trip doesn't spoil the tight check of the aim.
    const Vector3 d = touch->Value() - player->GetTransform().Position();
    ExpectNear(touch->Value(), floorPoint, 0.05f);
    EXPECT_NEAR(Aim().x, d.x / glm::length(d), 1e-4f);
    EXPECT_NEAR(Aim().y, d.z / glm::length(d), 1e-4f);
    Up(2, {screenPoint.x, screenPoint.y});

    // Drag: a drag across half the screen turns the aim by 0.1 sideways, once per drag step.
    Key(Engine::Key::Digit3);
    ASSERT_EQ(Scheme(), ControlType::Drag);
    // Read just before the drag, because a drag turns the current aim instead of replacing it.
    const Vector3 before = avatar->AimDirection();
    Down(3, {270.0f, 1500.0f});
    Move(3, {810.0f, 1500.0f});
    Frames(3);
    // The finger crosses 540 of 1080 pixels. The 0.1 is added to x once and the result is
    // normalised; adding it again in each of the three frames would overshoot this.
    const Vector3 expected = glm::normalize(before + Vector3(0.1f, 0.0f, 0.0f));
    EXPECT_NEAR(Aim().x, expected.x, 1e-4f);
    EXPECT_NEAR(Aim().y, expected.z, 1e-4f);
    Frames(10);  // a finger resting after the drag turns nothing more
    EXPECT_NEAR(Aim().x, expected.x, 1e-4f);
    Up(3, {810.0f, 1500.0f});

    // Crosshair: from the screen's centre, moved by drags, aimed at its floor point.
    Key(Engine::Key::Digit4);
    ASSERT_EQ(Scheme(), ControlType::DragCrosshair);
    EXPECT_TRUE(Shown(crosshair));
    EXPECT_TRUE(Shown(drag));
    EXPECT_FALSE(Shown(touch));
    Down(4, {540.0f, 1500.0f});
    Move(4, {594.0f, 1500.0f});
    Frames(3);
    const Vector3 c = crosshair->Value() - player->GetTransform().Position();
    // Checks the side itself, because the next two lines only compare the aim with wherever the
    // crosshair is.
    EXPECT_GT(c.x, 0.0f);
    EXPECT_NEAR(Aim().x, c.x / glm::length(c), 1e-4f);
    EXPECT_NEAR(Aim().y, c.z / glm::length(c), 1e-4f);
    Up(4, {594.0f, 1500.0f});
}

TEST_F(AimSchemesTest, TabCyclesTheSchemesAsTheMenuButtonsPickThem) {
    // Starting from Drag, four presses go through the other three schemes and back to Drag.
    const ControlType order[] = {ControlType::DragCrosshair, ControlType::Joystick, ControlType::Touch, ControlType::Drag};
    for (ControlType next : order) {
        Key(Engine::Key::Tab);
        EXPECT_EQ(Scheme(), next);
    }
    // The menu: the toggle opens it, a scheme button picks its scheme.
    Tap(CentreOf("PlayerInput/AimModeToggle"));
    ASSERT_TRUE(parts.modeView->MenuShown());
    // The menu has just been shown, so its buttons are laid out before their centres are read.
    ui->UpdateLayout();
    Tap(CentreOf("PlayerInput/AimModeMenu/Touch"));
    EXPECT_EQ(Scheme(), ControlType::Touch);
    EXPECT_TRUE(Shown(touch));
    // The menu is not opened again in between: picking a scheme leaves it open, and only the
    // second tap on the toggle closes it.
    Tap(CentreOf("PlayerInput/AimModeMenu/Joystick"));
    EXPECT_EQ(Scheme(), ControlType::Joystick);
    EXPECT_TRUE(Shown(aim));
    Tap(CentreOf("PlayerInput/AimModeToggle"));
    EXPECT_FALSE(parts.modeView->MenuShown());
}

TEST_F(AimSchemesTest, TwoFingersMoveAndAimAtOnce) {
    Key(Engine::Key::Digit1);
    const Vector2 moveBase = CentreOf("PlayerInput/MoveJoystick/Base");
    const Vector2 stick = ScreenCenter(*aim->Object().GetComponent<Engine::UI::UIRect>());
    Down(1, moveBase);
    Down(2, stick);
    // Both moves are queued before the same frame, so the two fingers have to be told apart by id
    // within one step.
    input->InjectPointerMove(1, moveBase + Vector2(0.0f, 60.0f));
    input->InjectPointerMove(2, stick + Vector2(-100.0f, 0.0f));
    Frames(4);
    EXPECT_GT(parts.controller->GetMoveVector().y, 0.3f);
    // The move vector's y is forward on the screen and becomes z in the world.
    EXPECT_GT(avatar->MoveDirection().z, 0.3f);
    EXPECT_NEAR(Aim().x, -0.985f, 1e-3f);
}

}  // namespace
