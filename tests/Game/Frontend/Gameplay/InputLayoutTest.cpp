#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Game/Backend/Data/LoadInput.h"
#include "Game/Frontend/Gameplay/Aim/AimBuilder.h"
#include "Game/Frontend/Gameplay/Aim/DragController.h"
#include "Game/Frontend/Gameplay/Joysticks/FloatingJoystickWidget.h"
#include "Game/Frontend/Gameplay/Joysticks/JoystickBuilder.h"
#include "Game/Frontend/Gameplay/Joysticks/JoystickWidget.h"
#include "Game/Frontend/Gameplay/InputWidgetFixture.h"

namespace {

using namespace InputWidgetTest;

Game::InputConfig ShippedInput() {
    Game::DataErrors errors;
    Game::InputConfig input;
    const bool loaded = Game::LoadInput(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, input);
    EXPECT_TRUE(loaded) << (errors.Empty() ? "" : errors.Lines().front());
    return input;
}

// The shipped widgets in the order the scene stacks them: the drag surface at the back, the move
// joystick's area over it, the aim joystick on top.
struct Widgets {
    Game::DragController* drag = nullptr;
    Game::FloatingJoystickWidget* move = nullptr;
    Game::JoystickWidget* aim = nullptr;
    Engine::UI::UIRect* moveBase = nullptr;
    Engine::UI::UIRect* moveKnob = nullptr;
    Engine::UI::UIRect* aimRect = nullptr;
    Engine::UI::UIRect* aimKnob = nullptr;
};

Widgets Build(Engine::SceneObject& canvas, const Game::InputConfig& data) {
    Widgets w;
    w.drag = &Game::AimBuilder::BuildDragSurface(canvas);
    w.move = &Game::JoystickBuilder::BuildMove(canvas, data.moveJoystick);
    w.aim = &Game::JoystickBuilder::BuildAim(canvas, data.aimJoystick);
    auto& scene = canvas.GetScene();
    w.moveBase = scene.Find("Canvas/MoveJoystick/Base")->GetComponent<Engine::UI::UIRect>();
    w.moveKnob = scene.Find("Canvas/MoveJoystick/Base/Knob")->GetComponent<Engine::UI::UIRect>();
    w.aimRect = w.aim->Object().GetComponent<Engine::UI::UIRect>();
    w.aimKnob = scene.Find("Canvas/AimJoystick/Knob")->GetComponent<Engine::UI::UIRect>();
    return w;
}

class InputLayoutTest : public InputWidgetFixture {};

TEST_F(InputLayoutTest, TwoFingersDriveTheMoveAndAimJoysticksEachOnItsOwn) {
    const Game::InputConfig data = ShippedInput();
    Widgets w = Build(*canvasObject, data);
    ui->UpdateLayout();
    const Vector2 movePress = ScreenCenter(*w.moveBase);
    const Vector2 aimCentre = ScreenCenter(*w.aimRect);

    Down(1, movePress);
    Down(2, aimCentre + Vector2(0.0f, 100.0f));
    ASSERT_TRUE(w.move->IsActive());
    ASSERT_TRUE(w.aim->IsActive());
    EXPECT_FALSE(w.drag->IsActive());
    EXPECT_EQ(w.aim->Value(), Vector2(0.0f, 1.0f));

    // Both fingers move in the same frame, in opposite directions.
    input->InjectPointerMove(1, movePress + Vector2(-50.0f, 0.0f));
    input->InjectPointerMove(2, aimCentre + Vector2(100.0f, 0.0f));
    Frames();
    EXPECT_NEAR(w.move->Value().x, -50.0f / data.moveJoystick.outputSubdivision, 1e-4f);
    EXPECT_EQ(w.move->Value().y, 0.0f);
    EXPECT_EQ(w.aim->Value(), Vector2(1.0f, 0.0f));

    // Lifting the aim finger leaves the move finger in charge of its joystick.
    Up(2, aimCentre + Vector2(100.0f, 0.0f));
    EXPECT_FALSE(w.aim->IsActive());
    EXPECT_EQ(w.aim->Value(), Vector2(0.0f));
    Move(1, movePress + Vector2(0.0f, 40.0f));
    EXPECT_TRUE(w.move->IsActive());
    EXPECT_NEAR(w.move->Value().y, 40.0f / data.moveJoystick.outputSubdivision, 1e-4f);

    // A third finger above the joysticks drags the aim surface without touching either.
    Down(3, {540.0f, 1500.0f});
    Move(3, {594.0f, 1500.0f});
    EXPECT_NEAR(w.drag->Value().x, 0.1f, 1e-6f);
    EXPECT_TRUE(w.move->IsActive());
    EXPECT_NEAR(w.move->Value().y, 40.0f / data.moveJoystick.outputSubdivision, 1e-4f);
}

// The shipped sizes on the screens we support: every widget wholly on screen, the two joysticks
// apart, and knobs a thumb can find (at least 60 pixels, about 7 mm on a phone).
class ShippedLayoutTest : public InputWidgetFixture, public ::testing::WithParamInterface<Vector2> {
protected:
    ShippedLayoutTest() : InputWidgetFixture(GetParam()) {}
};

TEST_P(ShippedLayoutTest, WidgetsFitTheScreenApartAndLegible) {
    Widgets w = Build(*canvasObject, ShippedInput());
    ui->UpdateLayout();
    const auto onScreen = [this](const Engine::UI::UIRect& r) {
        const auto c = r.WorldCorners();
        return c[0].x >= 0.0f && c[0].y >= 0.0f && c[2].x <= screen.x && c[2].y <= screen.y;
    };
    EXPECT_TRUE(onScreen(*w.moveBase));
    EXPECT_TRUE(onScreen(*w.aimRect));
    const float apart = glm::distance(ScreenCenter(*w.moveBase), ScreenCenter(*w.aimRect));
    EXPECT_GT(apart, 0.5f * (ScreenSize(*w.moveBase).x + ScreenSize(*w.aimRect).x));
    EXPECT_GE(ScreenSize(*w.moveKnob).x, 60.0f);
    EXPECT_GE(ScreenSize(*w.aimKnob).x, 60.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ShippedLayoutTest,
                         ::testing::Values(Vector2(540.0f, 960.0f), Vector2(1080.0f, 1920.0f), Vector2(720.0f, 1600.0f)),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
