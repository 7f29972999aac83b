/*
 * Checks that a PanelView switches alpha, interaction and raycast blocking of its object's
 * CanvasGroup together.
 */
#include "Game/Frontend/UI/PanelView.h"

#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/UI/CanvasGroup.h"

namespace {

TEST(PanelView, StartsHiddenAndSwitchesAllThreeFlags) {
    Engine::Runtime rt;
    Engine::SceneObject& panel = rt.CreateObject("panel");
    auto& group = panel.AddComponent<Engine::UI::CanvasGroup>();
    // The view finds the group already on its object and hides it at once, before any frame has
    // run.
    auto& view = panel.AddComponent<Game::PanelView>();
    EXPECT_EQ(view.CanvasGroup(), &group);
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(group.BlocksRaycasts());
    view.Show();
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(group.Interactable());
    EXPECT_TRUE(group.BlocksRaycasts());
    view.ChangeActive(false);
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(group.BlocksRaycasts());
}

}  // namespace
