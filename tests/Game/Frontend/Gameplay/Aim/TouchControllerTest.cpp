/*
 * Checks a touch surface whose value is the world point on the floor under the finger, seen
 * through the camera. The fixture records each press, drag and lift event, and the tests compare
 * the value with the engine's own intersection of camera ray and floor plane. When the ray misses
 * the plane, the expected point lies in front of the player instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game/Backend/Gameplay/Configs/Input/InputConfig.h"
#include "Game/Frontend/Gameplay/Aim/AimBuilder.h"
#include "Game/Frontend/Gameplay/Aim/TouchController.h"
#include "FloorCameraFixture.h"

namespace {

using namespace InputWidgetTest;

class TouchControllerTest : public FloorCameraFixture {
protected:
    TouchControllerTest() {
        touch = &Game::AimBuilder::BuildTouchSurface(*canvasObject, Game::TouchConfig{}, *camera, *player);
        marker = canvasObject->GetScene().Find("Canvas/TouchSurface/Marker")->GetComponent<Engine::UI::UIRect>();
        touch->OnPressDown.Add(Engine::Delegate<Vector3>::FromFunctor(this, [this](Vector3 p) { downs.push_back(p); }));
        touch->OnDragAction.Add(Engine::Delegate<Vector3>::FromFunctor(this, [this](Vector3 p) { drags.push_back(p); }));
        touch->OnPressUp.Add(Engine::Delegate<>::FromFunctor(this, [this] { ++ups; }));
    }

    Game::TouchController* touch = nullptr;
    Engine::UI::UIRect* marker = nullptr;
    std::vector<Vector3> downs, drags;
    int ups = 0;
};

TEST_F(TouchControllerTest, ValueIsTheFloorPointUnderTheFingerThroughTheCamera) {
    const Vector2 first{540.0f, 300.0f}, second{200.0f, 700.0f};
    // Both points must really hit the floor. Otherwise FloorUnder would return its fallback, and
    // the checks below could pass without testing the camera ray.
    ASSERT_TRUE(SeesFloor(first) && SeesFloor(second));
    Down(1, first);
    ExpectNear(touch->Value(), FloorUnder(first));
    // The marker sits exactly under the finger, in screen pixels, apart from the floor point that
    // the surface reports.
    EXPECT_EQ(ScreenCenter(*marker), first);
    ASSERT_EQ(downs.size(), 1u);
    ExpectNear(downs[0], touch->Value());

    Move(1, second);
    ExpectNear(touch->Value(), FloorUnder(second));
    EXPECT_LT(touch->Value().x, 0.0f) << "left of the screen is left on the floor";
    EXPECT_EQ(ScreenCenter(*marker), second);
    ASSERT_EQ(drags.size(), 1u);

    Up(1, second);
    EXPECT_EQ(ups, 1);
    ExpectNear(touch->Value(), FloorUnder(second));  // the last point stays after the lift
}

TEST_F(TouchControllerTest, TheFloorIsThePlaneThroughThePlayer) {
    // The height of 0.75 is what matters: a surface that always used the plane y = 0 would give a
    // different point for the same finger.
    player->GetTransform().SetPosition({1.0f, 0.75f, 2.0f});
    const Vector2 finger{700.0f, 400.0f};
    Down(1, finger);
    const Vector3 p = touch->Value();
    EXPECT_NEAR(p.y, 0.75f, 1e-4f);
    ExpectNear(p, FloorUnder(finger));
}

TEST_F(TouchControllerTest, ATouchOnTheSkyFallsBackToFiveUnitsInFrontOfThePlayer) {
    player->GetTransform().SetPosition({2.0f, 0.0f, 1.0f});
    // The turn tells the player's own forward from the world's z axis: five units ahead is now 2.5
    // sideways and about 4.33 along z.
    player->GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    ASSERT_FALSE(SeesFloor({540.0f, 1850.0f}));
    Down(1, {540.0f, 1850.0f});
    ExpectNear(touch->Value(), InFrontOfPlayer());

    // A camera looking straight along the floor plane: its centre ray never meets it.
    camera->GetTransform().SetPosition({0.0f, 0.0f, -8.0f});
    // Camera and player are both at height 0, so the centre ray lies within the plane itself. The
    // finger is still down, so this also takes the drag through the fallback.
    camera->GetTransform().SetRotation(Engine::IdentityRotation());
    Move(1, Center());
    ExpectNear(touch->Value(), InFrontOfPlayer());
}

}  // namespace
