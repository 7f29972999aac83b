/*
 * Builds SDL events by hand, passes them through SdlInputTranslator into a real Input system, and
 * checks the resulting pointer events, axes and held state. The translator turns window
 * coordinates into pixels, filters duplicate devices and gives fingers small pointer ids, while
 * Input queues the results until the runtime steps. Both keep state between events, so a test that
 * lifts everything has to look at both.
 */
#include "Engine/Input/SdlInputTranslator.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"

namespace {

using namespace Engine;

constexpr float FRAME = 1.0f / 60.0f;

// The event starts zeroed, so a test sets just what matters to it. SDL marks mouse events made
// from touches with SDL_TOUCH_MOUSEID in the which field.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 from the upper left, unlike the
// whole window coordinates of the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// A 100 x 200 point window drawn at twice the resolution.
class SdlInputTranslatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        input = &runtime.AddSystem<Input>();
        translator.SetMetrics(100, 200, 200, 400);
        input->OnPointer.Add(Delegate<const PointerEvent&>::FromFunctor(this, [this](const PointerEvent& e) {
            events.push_back(e);
        }));
    }
    // Translates the whole list before a single Step, so all of it lands in one frame and the
    // results can be checked on return.
    void Feed(std::initializer_list<SDL_Event> list) {
        for (const SDL_Event& e : list) translator.Translate(e, *input);
        runtime.Step(FRAME);
    }

    Runtime runtime;
    Input* input = nullptr;
    SdlInputTranslator translator;
    std::vector<PointerEvent> events;
};

TEST_F(SdlInputTranslatorTest, MouseIsPointerZeroInPixelsFromTheLowerLeft) {
    // Both axes are scaled by 2 and y is flipped: row 199 is the last of 200 and becomes 0, while
    // row 0 becomes 199 * 2 = 398.
    Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 199), MouseMotion(60, 0), MouseButton(SDL_MOUSEBUTTONUP, 60, 0)});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].pointerId, Input::MOUSE_POINTER_ID);
    EXPECT_EQ(events[0].position, Vector2(20, 0));     // bottom row of the window
    EXPECT_EQ(events[1].position, Vector2(120, 398));  // top row
    EXPECT_EQ(events[2].phase, PointerPhase::Up);
}

TEST_F(SdlInputTranslatorTest, OnlyTheLeftButtonPresses) {
    Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT)});
    EXPECT_TRUE(events.empty());
}

TEST_F(SdlInputTranslatorTest, MouseCopiesOfTouchesAndTouchCopiesOfTheMouseAreDropped) {
    // One real touch is mixed with copies in both directions. Only finger 42 may come through: x
    // is 0.5 * 200 = 100, and y is (1 - 0.25) * 400 = 300.
    Feed({Finger(SDL_FINGERDOWN, 42, 0.5f, 0.25f), MouseButton(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID),
          MouseMotion(55, 55, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f, SDL_MOUSE_TOUCHID),
          MouseButton(SDL_MOUSEBUTTONUP, 55, 55, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERUP, 42, 0.5f, 0.25f)});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].pointerId, 1);
    EXPECT_EQ(events[0].position, Vector2(100, 300));
    EXPECT_EQ(events[1].phase, PointerPhase::Up);
    EXPECT_EQ(events[1].pointerId, 1);
}

TEST_F(SdlInputTranslatorTest, EachFingerKeepsItsPointerAndFreedIdsAreReused) {
    // Finger 1000 takes pointer 1 and finger 2000 takes pointer 2. Once 1000 is lifted, 3000 gets
    // the free id 1, while 2000 keeps 2. Fingers 2000 and 3000 are still down at the end, hence
    // the count of two.
    Feed({Finger(SDL_FINGERDOWN, 1000, 0.1f, 0.1f), Finger(SDL_FINGERDOWN, 2000, 0.9f, 0.9f),
          Finger(SDL_FINGERMOTION, 1000, 0.2f, 0.1f), Finger(SDL_FINGERUP, 1000, 0.2f, 0.1f),
          Finger(SDL_FINGERDOWN, 3000, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 2000, 0.8f, 0.9f),
          Finger(SDL_FINGERMOTION, 4000, 0.5f, 0.5f)});  // motion of a finger never seen going down
    std::vector<std::pair<int, PointerPhase>> got;
    for (const auto& e : events) got.push_back({e.pointerId, e.phase});
    const std::vector<std::pair<int, PointerPhase>> want = {
        {1, PointerPhase::Down}, {2, PointerPhase::Down}, {1, PointerPhase::Drag},
        {1, PointerPhase::Up},   {1, PointerPhase::Down}, {2, PointerPhase::Drag}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(translator.ActiveFingerCount(), 2);
}

TEST_F(SdlInputTranslatorTest, KeysMapToAxesAndRepeatsAreIgnored) {
    Feed({KeyEvent(SDL_KEYDOWN, SDLK_d), KeyEvent(SDL_KEYDOWN, SDLK_UP)});
    EXPECT_EQ(input->GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_EQ(input->GetAxisRaw("Vertical"), 1.0f);
    // The repeat comes after the release on purpose: if it were taken as a press, the axis would
    // read 1 again.
    Feed({KeyEvent(SDL_KEYUP, SDLK_d), KeyEvent(SDL_KEYDOWN, SDLK_d, 1)});
    EXPECT_EQ(input->GetAxisRaw("Horizontal"), 0.0f);

    EXPECT_EQ(SdlInputTranslator::MapKey(SDLK_a), Key::A);
    EXPECT_EQ(SdlInputTranslator::MapKey(SDLK_z), Key::Z);
    EXPECT_EQ(SdlInputTranslator::MapKey(SDLK_7), Key::Digit7);
    EXPECT_EQ(SdlInputTranslator::MapKey(SDLK_F12), Key::F12);
    EXPECT_EQ(SdlInputTranslator::MapKey(SDLK_ESCAPE), Key::Escape);
    // A key without a mapping gives Unknown and is not refused in some other way.
    EXPECT_EQ(SdlInputTranslator::MapKey(SDLK_CAPSLOCK), Key::Unknown);
}

TEST_F(SdlInputTranslatorTest, LosingFocusLiftsEverything) {
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Feed({Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), KeyEvent(SDL_KEYDOWN, SDLK_LEFT)});
    Feed({focus});
    EXPECT_TRUE(input->LostFocus());
    EXPECT_TRUE(input->Pointers().empty());
    EXPECT_EQ(input->GetAxisRaw("Horizontal"), 0.0f);
    // The translator's own finger table must be emptied along with Input's pointers, or the lost
    // finger would go on holding its id.
    EXPECT_EQ(translator.ActiveFingerCount(), 0);
}

}  // namespace
