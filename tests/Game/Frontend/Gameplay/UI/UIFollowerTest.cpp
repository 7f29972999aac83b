#include <gtest/gtest.h>

#include "Game/Frontend/Gameplay/UI/UIFollower.h"
#include "HudFixture.h"

namespace {

using Engine::Vector3;
using HudTest::HudFixture;

// The element sits on the screen point of its target (plus the offset) wherever the target is
// across the field: off-centre lanes included, where a term in world x would push it sideways.
TEST_F(HudFixture, FollowerSitsOnTheProjectedPointAcrossTheField) {
    Engine::SceneObject& element = runtime->CreateObject("Bar", &canvasObject->GetTransform());
    element.AddComponent<Engine::UI::UIRect>();
    auto& follower = element.AddComponent<Game::UIFollower>();
    follower.SetOffset({0.0f, 1.5f, 0.0f});
    Engine::Transform& target = Target({0, 0, 0});
    follower.SetTarget(&target);
    for (float laneX : {-3.2f, -1.6f, 0.0f, 1.6f, 3.2f}) {
        target.SetPosition({laneX, 0.0f, 12.0f});
        Frames(1);
        const Vector3 at = element.GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, 540.0f + 100.0f * laneX) << "lane at x " << laneX;
        EXPECT_FLOAT_EQ(at.y, 960.0f + 150.0f) << "lane at x " << laneX;
    }

    // Without a target (or once the target is gone) the element stays put.
    follower.SetTarget(nullptr);
    target.SetPosition({1.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(element.GetTransform().Position().x, 540.0f + 320.0f);
    follower.SetTarget(&target);
    runtime->Destroy(target.Object());
    Frames(2);
    EXPECT_EQ(follower.Target(), nullptr);
}

}  // namespace
