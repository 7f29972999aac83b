// The "Wave #n" labels over the spawn points, as the shipped data lays them out: one row, each
// over its own lane, none reaching into its neighbour's, the text inside its panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CombatSceneFixture.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"

namespace {

using CombatSceneTesting::CombatSceneFixture;

class WaveLabelLayoutTest : public CombatSceneFixture {};

TEST_F(WaveLabelLayoutTest, TheShippedLabelsStandInOneRowAndNeighboursDoNotOverlap) {
    ASSERT_TRUE(Start());
    Frames(1);
    struct Label {
        Engine::SceneObject* object;
        float x, halfWidth;
    };
    std::vector<Label> labels;
    // Lanes are named by their index in laneX, so a label that was not made fails here, before it
    // is used.
    for (std::size_t i = 0; i < data->arena.laneX.size(); ++i) {
        Engine::SceneObject* label = Scene().Find("Enemies/Lane " + std::to_string(i) + "/WaveLabel");
        ASSERT_NE(label, nullptr) << "lane " << i;
        // The rect's size times the world scale gives a width in world units, comparable with the
        // x positions.
        const float width = label->GetComponent<Engine::UI::Canvas>()->Rect().SizeDelta().x *
                            label->GetTransform().LossyScale().x;
        labels.push_back({label, label->GetTransform().Position().x, 0.5f * width});
    }
    // With a single label the neighbour check below would never run.
    ASSERT_GE(labels.size(), 2u);
    // laneX need not run from left to right; once sorted, i - 1 is the left neighbour.
    std::sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.x < b.x; });
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Failures name the lane itself, since i is now the sorted place and may differ from the
        // lane's index.
        SCOPED_TRACE(labels[i].object->GetTransform().Parent()->Object().Name());
        const Engine::Vector3 at = labels[i].object->GetTransform().Position();
        const Engine::Vector3 first = labels[0].object->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.y, first.y) << "one row";
        EXPECT_FLOAT_EQ(at.z, first.z) << "one row";
        if (i > 0) {
            // Edges that just touch fail too: centres 0 and 2 with half widths 0.9 pass, as 0.9 <
            // 1.1, but half widths of 1 do not.
            EXPECT_LT(labels[i - 1].x + labels[i - 1].halfWidth, labels[i].x - labels[i].halfWidth)
                << "overlaps its left neighbour";
        }

        // A two-digit wave still fits its panel.
        auto* text = labels[i].object->GetComponentInChildren<Engine::UI::Text>(true);
        ASSERT_NE(text, nullptr);
        text->SetText("Wave #99");
        // Panel and text are compared in unscaled UI units, so the world scale is left out here.
        const Engine::Vector2 panel = labels[i].object->GetComponent<Engine::UI::Canvas>()->Rect().SizeDelta();
        const Engine::Vector2 needed = text->PreferredSize();
        EXPECT_LE(needed.x, panel.x);
        EXPECT_LE(needed.y, panel.y);
    }
}

}  // namespace
