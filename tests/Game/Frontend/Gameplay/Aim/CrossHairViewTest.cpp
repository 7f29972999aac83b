/*
 * Checks how the crosshair turns relative steps into a clamped place on the canvas and a point on
 * the floor. Each test runs once per screen size with the same expected canvas positions, while
 * the expected floor point is worked out through the camera of that screen. Moves add up, so a
 * test that needs a known start resets the crosshair first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Game/Backend/Gameplay/Configs/Input/InputConfig.h"
#include "Game/Frontend/Gameplay/Aim/AimBuilder.h"
#include "Game/Frontend/Gameplay/Aim/CrossHairView.h"
#include "FloorCameraFixture.h"

namespace {

using namespace InputWidgetTest;

struct ScreenCase {
    const char* name;
    Vector2 screen;
};

// The crosshair over the whole canvas (1080 x 1920 reference units on every screen), with the
// default limits: 0.8 of the half width, 0.9 of the half height above, 0.6 below.
class CrossHairViewTest : public FloorCameraFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    CrossHairViewTest() : FloorCameraFixture(GetParam().screen) {
        crossHair = &Game::AimBuilder::BuildCrossHair(*canvasObject, Game::CrossHairConfig{}, *camera, *player);
        rect = canvasObject->GetScene().Find("Canvas/CrossHairArea/CrossHair")->GetComponent<Engine::UI::UIRect>();
        Frames();
    }
    Vector2 Local() const { return Vector2(rect->GetTransform().LocalPosition()); }

    Game::CrossHairView* crossHair = nullptr;
    Engine::UI::UIRect* rect = nullptr;
};

TEST_P(CrossHairViewTest, MovesClampToTheLimitsOfItsParent) {
    struct Case {
        const char* name;
        Vector2 delta;
        Vector2 local;
    };
    // With the default config a step of 0.1 gives 10 units across but 5 up. A step of 100 would
    // therefore go 10000 across or 5000 up, far past the limits: 540 * 0.8 = 432 sideways, 960 *
    // 0.9 = 864 up and 960 * 0.6 = 576 down.
    const Case cases[] = {
        {"a small step right", {0.1f, 0.0f}, {10.0f, 0.0f}},
        {"vertical steps at half the rate", {0.0f, 0.1f}, {0.0f, 5.0f}},
        {"far up", {0.0f, 100.0f}, {0.0f, 0.5f * 1920.0f * 0.9f}},
        {"far down", {0.0f, -100.0f}, {0.0f, -0.5f * 1920.0f * 0.6f}},
        {"far right", {100.0f, 0.0f}, {0.5f * 1080.0f * 0.8f, 0.0f}},
        {"far left and up", {-100.0f, 100.0f}, {-0.5f * 1080.0f * 0.8f, 0.5f * 1920.0f * 0.9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One crosshair serves all the cases, so without this each step would start where the last
        // one ended.
        crossHair->ResetPosition();
        crossHair->Move(c.delta);
        EXPECT_NEAR(Local().x, c.local.x, 1e-3f);
        EXPECT_NEAR(Local().y, c.local.y, 1e-3f);
        // Its value is the floor under it, wherever that is on this screen.
        ExpectNear(crossHair->Value(), FloorUnder(ScreenCenter(*rect)));
    }
}

TEST_P(CrossHairViewTest, ResetGoesBackToTheCentreAndKeepsTheLastValue) {
    crossHair->Move({0.5f, -0.5f});
    const Vector3 before = crossHair->Value();
    crossHair->ResetPosition();
    EXPECT_EQ(Local(), Vector2(0.0f));
    EXPECT_EQ(crossHair->Value(), before);
    // The value is kept from the last move, while GetPosition follows the crosshair itself and
    // already gives the floor under the screen's centre.
    ExpectNear(crossHair->GetPosition(), FloorUnder(Center()));
}

TEST_P(CrossHairViewTest, ABrokenStepLeavesItWhereItIs) {
    crossHair->Move({0.2f, 0.2f});
    const Vector2 before = Local();
    // One NaN component discards the whole step. If it reached the position, the comparison below
    // would fail, since NaN equals nothing, not even itself.
    crossHair->Move({std::nanf(""), 0.0f});
    EXPECT_EQ(Local(), before);
}

INSTANTIATE_TEST_SUITE_P(Screens, CrossHairViewTest,
                         ::testing::Values(ScreenCase{"reference", {1080.0f, 1920.0f}}, ScreenCase{"half", {540.0f, 960.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
