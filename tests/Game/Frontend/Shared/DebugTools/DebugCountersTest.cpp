#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Game/Frontend/Gameplay/DebugTools/EnemyCounter.h"
#include "Game/Frontend/Shared/DebugTools/FpsCounter.h"

namespace {

TEST(DebugCountersTest, FormatsOfTheCounters) {
    struct FpsCase {
        int frames;
        float seconds;
        const char* text;
    };
    // Whole frames per second; a half rounds up.
    for (const FpsCase& c : {FpsCase{30, 0.5f, "FPS: 60"}, FpsCase{2, 0.8f, "FPS: 3"}, FpsCase{29, 0.5f, "FPS: 58"},
                             FpsCase{1, 0.6f, "FPS: 2"}, FpsCase{7, 0.5f, "FPS: 14"}, FpsCase{1, 4.0f, "FPS: 0"}})
        EXPECT_EQ(Game::FpsCounter::Format(c.frames, c.seconds), c.text) << c.frames << " in " << c.seconds;
    EXPECT_EQ(Game::EnemyCounter::Format(12), "Remaining enemies: 12");
    EXPECT_EQ(Game::EnemyCounter::Format(0), "Remaining enemies: 0");
    EXPECT_EQ(Game::EnemyCounter::Format(-1), "Remaining enemies: -1");
}

// The counter writes only once its interval is full, over the frames since the last write.
TEST(DebugCountersTest, FrameRateIsAveragedOverTheInterval) {
    Engine::Runtime runtime;
    Engine::SceneObject& object = runtime.CreateObject("Fps");
    object.AddComponent<Engine::UI::UIRect>();
    auto& text = object.AddComponent<Engine::UI::Text>();
    text.SetText("none yet");
    auto& fps = object.AddComponent<Game::FpsCounter>();
    fps.SetText(text);
    for (int i = 0; i < 29; ++i) fps.Advance(1.0f / 60.0f);
    EXPECT_EQ(text.GetText(), "none yet");
    fps.Advance(1.0f / 60.0f + 0.001f);
    EXPECT_EQ(text.GetText(), "FPS: 60");
    // The next interval starts from nothing: ten slow frames of 0.05 s are 20 per second.
    for (int i = 0; i < 10; ++i) fps.Advance(0.05f + 0.0001f);
    EXPECT_EQ(text.GetText(), "FPS: 20");
}

}  // namespace
