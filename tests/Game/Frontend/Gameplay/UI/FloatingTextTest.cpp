/*
 * Follows floating numbers from spawn to their return to the pool. The manager places a pooled
 * text at the screen point of a world position; the text stands still, then rises and fades, and
 * becomes free again. The tests step game time and read the text's position, colour and the
 * manager's free count.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Game/Frontend/Gameplay/UI/FloatingText/FloatingText.h"
#include "Game/Frontend/Gameplay/UI/FloatingText/FloatingTextManager.h"
#include "HudFixture.h"

namespace {

using Engine::Vector3;
using HudTest::HudFixture;

class FloatingTextTest : public HudFixture {
protected:
    // Builds a manager whose texts stay for 0.3 s, then fade for 0.2 s while rising 10 units, so
    // one number lives for 0.5 s. The timings in the tests below rest on these values.
    Game::FloatingTextManager& MakeManager(int poolSize) {
        Engine::SceneObject& o = runtime->CreateObject("Texts", &canvasObject->GetTransform());
        o.AddComponent<Engine::UI::UIRect>().StretchToParent();
        auto& manager = o.AddComponent<Game::FloatingTextManager>();
        // The template's lambda captures this pointer by value, so it does not depend on the local
        // reference once this method has returned.
        Game::FloatingTextManager* m = &manager;
        Engine::ObjectTemplate text("Text", [m](Engine::SceneObject& t) {
            t.AddComponent<Engine::UI::UIRect>();
            auto& label = t.AddComponent<Engine::UI::Text>();
            t.AddComponent<Game::FloatingText>().Setup(label, *m, 10.0f);
        });
        manager.Setup(text, {poolSize, Vector3(0.0f), 0.3f, 0.2f});
        return manager;
    }
    // The one text on screen.
    Game::FloatingText* Active() {
        // Returns the first text found, so it is only meaningful while a single number is showing;
        // with none it gives null.
        for (auto* t : Scene().FindComponents<Game::FloatingText>(false)) return t;
        return nullptr;
    }
};

TEST_F(FloatingTextTest, NumberStaysThenRisesWhileFadingAndGoesBack) {
    Game::FloatingTextManager& manager = MakeManager(4);
    manager.SpawnFloatingText({1.0f, 2.0f, 5.0f}, "7");
    Game::FloatingText* text = Active();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text()->GetText(), "7");
    // World x = 1 lies 100 screen units right of the centre at 540, giving 640.
    EXPECT_FLOAT_EQ(text->GetTransform().Position().x, 640.0f) << "at the hit's screen point";
    EXPECT_FLOAT_EQ(text->GetTransform().Position().y, 1160.0f);
    const Vector3 start = text->GetTransform().LocalPosition();

    // Just short of the 0.3 s display time, so neither position nor alpha may have changed yet.
    Seconds(0.28f);
    EXPECT_EQ(text->GetTransform().LocalPosition(), start) << "still for the display time";
    EXPECT_EQ(text->Text()->GetColor().a, 1.0f);

    Seconds(0.12f);  // 0.1 s into the fade
    EXPECT_GT(text->GetTransform().LocalPosition().y, start.y);
    EXPECT_LT(text->GetTransform().LocalPosition().y, start.y + 10.0f);
    EXPECT_LT(text->Text()->GetColor().a, 1.0f);
    EXPECT_GT(text->Text()->GetColor().a, 0.0f);

    // Brings the total to 0.5 s, the end of the fade; the two frames further down leave room for
    // the return to the pool.
    Seconds(0.1f);
    EXPECT_NEAR(text->GetTransform().LocalPosition().y, start.y + 10.0f, 1e-3f) << "rose 10 units";
    EXPECT_NEAR(text->Text()->GetColor().a, 0.0f, 1e-3f);
    Frames(2);
    EXPECT_FALSE(text->Object().ActiveSelf());
    EXPECT_EQ(manager.FreeCount(), 4);

    // The text comes back out opaque, at its new place, with the new number.
    manager.SpawnFloatingText({-1.0f, 0.0f, 5.0f}, "12");
    // The same object is reused, so alpha and position left over from the first flight must have
    // been reset.
    EXPECT_EQ(Active(), text);
    EXPECT_EQ(text->Text()->GetText(), "12");
    EXPECT_EQ(text->Text()->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(text->GetTransform().Position().x, 440.0f);
}

// Two seconds is four times a number's life, yet at time scale 0 it must not end. Back at scale 1,
// 0.6 s is enough to finish it.
TEST_F(FloatingTextTest, FrozenGameHoldsTheNumbers) {
    Game::FloatingTextManager& manager = MakeManager(2);
    manager.SpawnFloatingText({0, 0, 5}, "3");
    Engine::Time::SetTimeScale(0.0f);
    Seconds(2.0f);
    EXPECT_EQ(manager.FreeCount(), 1) << "numbers run on the game's time";
    Engine::Time::SetTimeScale(1.0f);
    Seconds(0.6f);
    EXPECT_EQ(manager.FreeCount(), 2);
}

// Five requests for two texts: three are dropped, but the message appears once. After 0.6 s both
// texts are free and spawning works again.
TEST_F(FloatingTextTest, FullPoolSkipsNumbersAndLogsOnce) {
    Engine::LogCapture log;
    Game::FloatingTextManager& manager = MakeManager(2);
    for (int i = 0; i < 5; ++i) manager.SpawnFloatingText({0, 0, 5}, "1");
    EXPECT_EQ(manager.FreeCount(), 0);
    EXPECT_EQ(log.Count("floating texts are on screen"), 1);
    Seconds(0.6f);
    EXPECT_EQ(manager.FreeCount(), 2);
    manager.SpawnFloatingText({0, 0, 5}, "1");
    EXPECT_EQ(manager.FreeCount(), 1) << "numbers show again once texts are free";
}

}  // namespace
