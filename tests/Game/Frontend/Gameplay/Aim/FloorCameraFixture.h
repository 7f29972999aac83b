#pragma once

#include "Engine/Rendering/Camera.h"
#include "Game/Frontend/Gameplay/InputWidgetFixture.h"

namespace InputWidgetTest {

// The input fixture with a low gameplay-like camera behind the player, looking down the lanes: the
// lower screen sees the floor, the top of the screen sees the sky.
class FloorCameraFixture : public InputWidgetFixture {
protected:
    explicit FloorCameraFixture(Vector2 screen = {1080.0f, 1920.0f}) : InputWidgetFixture(screen) {
        Engine::SceneObject& cameraObject = runtime->CreateObject("Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 3.0f, -8.0f});
        cameraObject.GetTransform().LookAt({0.0f, 0.0f, 10.0f});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        player = &runtime->CreateObject("Player");
    }

    // The expected answer from the engine's own floor intersection: the point where the camera ray
    // meets the plane through the player, or 5 units in front of the player on the sky.
    Vector3 FloorUnder(Vector2 screenPoint) const {
        return camera->ScreenToPlanePoint(screenPoint, player->GetTransform().Position().y).value_or(InFrontOfPlayer());
    }
    bool SeesFloor(Vector2 screenPoint) const {
        return camera->ScreenToPlanePoint(screenPoint, player->GetTransform().Position().y).has_value();
    }
    Vector3 InFrontOfPlayer() const {
        const Engine::Transform& t = player->GetTransform();
        return t.Position() + t.Forward() * 5.0f;
    }

    Engine::Camera* camera = nullptr;
    Engine::SceneObject* player = nullptr;
};

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace InputWidgetTest
