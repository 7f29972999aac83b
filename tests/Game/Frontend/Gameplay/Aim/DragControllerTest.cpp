/*
 * Checks a drag surface that reports how far the finger went in its latest move, as a fraction of
 * half the screen. A single test follows one finger through press, two moves and lift, with a
 * second finger joining midway, and runs for several screen sizes. A press or move marks the value
 * dirty, Clean removes the mark but not the value, and a lift clears both.
 */
#include <gtest/gtest.h>

#include "Game/Frontend/Gameplay/Aim/AimBuilder.h"
#include "Game/Frontend/Gameplay/Aim/DragController.h"
#include "Game/Frontend/Gameplay/InputWidgetFixture.h"

namespace {

using namespace InputWidgetTest;

struct ScreenCase {
    const char* name;
    Vector2 screen;
    // The step is in screen pixels and the value is that step over half the screen: 54 / 540 = 0.1
    // across, or -48 / 480 = -0.1 on the half-size screen.
    Vector2 step;
    Vector3 value;
};

class DragControllerTest : public InputWidgetFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    DragControllerTest() : InputWidgetFixture(GetParam().screen) { drag = &Game::AimBuilder::BuildDragSurface(*canvasObject); }
    Game::DragController* drag = nullptr;
};

TEST_P(DragControllerTest, ValueIsTheLastStepInHalfScreensUntilCleanedOrLifted) {
    const ScreenCase& c = GetParam();
    int downs = 0, drags = 0, ups = 0;
    drag->OnPressDown.Add(Engine::Delegate<>::FromFunctor(this, [&] { ++downs; }));
    drag->OnDragAction.Add(Engine::Delegate<>::FromFunctor(this, [&] { ++drags; }));
    drag->OnPressUp.Add(Engine::Delegate<>::FromFunctor(this, [&] { ++ups; }));

    const Vector2 press = Center();
    Down(1, press);
    EXPECT_TRUE(drag->IsActive());
    EXPECT_TRUE(drag->IsDirty()) << "a press is news to the reader";
    EXPECT_EQ(drag->Value(), Vector3(0.0f));
    drag->Clean();
    EXPECT_FALSE(drag->IsDirty());

    // This first move keeps the last step apart from the whole way since the press. In the first
    // case the total would be 61 / 540, about 0.113, where the last step alone gives 0.1.
    Move(1, press + Vector2(7.0f, 3.0f));
    Move(1, press + Vector2(7.0f, 3.0f) + c.step);
    EXPECT_NEAR(drag->Value().x, c.value.x, 1e-6f);
    EXPECT_NEAR(drag->Value().y, c.value.y, 1e-6f);
    EXPECT_EQ(drag->Value().z, 0.0f);
    EXPECT_TRUE(drag->IsDirty());
    drag->Clean();
    EXPECT_FALSE(drag->IsDirty());
    EXPECT_NEAR(drag->Value().x, c.value.x, 1e-6f) << "cleaning keeps the value";

    // A second finger on the surface is not this drag.
    Down(2, press + Vector2(0.0f, 300.0f));
    Move(2, press + Vector2(200.0f, 300.0f));
    EXPECT_FALSE(drag->IsDirty());
    EXPECT_NEAR(drag->Value().x, c.value.x, 1e-6f);

    Up(1, press);
    EXPECT_FALSE(drag->IsActive());
    EXPECT_FALSE(drag->IsDirty());
    EXPECT_EQ(drag->Value(), Vector3(0.0f));
    EXPECT_EQ(downs, 1);
    // Two moves by finger 1; the move by finger 2 raised no event, just as its press did not count
    // as a second down.
    EXPECT_EQ(drags, 2);
    EXPECT_EQ(ups, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DragControllerTest,
    ::testing::Values(ScreenCase{"reference", {1080.0f, 1920.0f}, {54.0f, 0.0f}, {0.1f, 0.0f, 0.0f}},
                      ScreenCase{"vertical", {1080.0f, 1920.0f}, {-27.0f, 96.0f}, {-0.05f, 0.1f, 0.0f}},
                      ScreenCase{"half size", {540.0f, 960.0f}, {27.0f, -48.0f}, {0.1f, -0.1f, 0.0f}},
                      // Odd sizes halve in whole pixels: 1081 / 2 = 540.
                      ScreenCase{"odd width", {1081.0f, 1921.0f}, {54.0f, 96.0f}, {0.1f, 0.1f, 0.0f}}),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest allows only letters, digits and underscores in these names, so "half size"
        // becomes "half_size".
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

}  // namespace
