/*
 * Checks that an autoplay finger taps only controls a player could reach, and that its taps come
 * out as ordinary button clicks. The fixture builds a small canvas, and its buttons append their
 * names to one shared string, so a test reads from it which clicks landed. A tap takes two steps:
 * Tap puts the finger down, and a later Update lifts it after a runtime frame has seen the press.
 * Frames keeps that order by updating the fixture's tapper before each runtime step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/UISystem.h"
#include "Game/Frontend/Autoplay/AutoplayPerkChooser.h"
#include "Game/Frontend/Autoplay/AutoplayTapper.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// A canvas holding: two plain buttons; a hidden panel (its group fully off) with a button and a bare
// strip inside; a button that a window drawn after it covers; and a switched-off button.
class AutoplayTapperTest : public ::testing::Test {
protected:
    AutoplayTapperTest() {
        Engine::Log::SetConsoleEnabled(false);
        // Engine time is static state shared by the tests in the process, so it is reset before a
        // runtime is built on it.
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>();
        input = &runtime->AddSystem<Engine::Input>();
        Engine::UI::UISystem::Install(*runtime).SetScreenSize({1080.0f, 1920.0f});
        Engine::Runtime::CreationBatch batch(*runtime);
        Engine::SceneObject& canvas = runtime->CreateObject("Canvas");
        canvas.AddComponent<Engine::UI::Canvas>();
        open = &AddButton(canvas, "Open", {-300.0f, 600.0f});
        AddButton(canvas, "Second", {-300.0f, 300.0f});
        Engine::SceneObject& hidden = Element(canvas, "Hidden", {0.0f, 0.0f}, {1080.0f, 400.0f});
        auto& group = hidden.AddComponent<Engine::UI::CanvasGroup>();
        // The object stays active and is shut out by its group alone, which makes this a different
        // case from the switched-off button below.
        group.SetAlpha(0.0f);
        group.SetInteractable(false);
        group.SetBlocksRaycasts(false);
        hiddenButton = &AddButton(hidden, "Button", {-300.0f, 0.0f});
        Element(hidden, "Strip", {300.0f, 0.0f}, {300.0f, 120.0f}).AddComponent<Engine::UI::Image>();
        covered = &AddButton(canvas, "Covered", {0.0f, -600.0f});
        // Siblings added later are drawn on top. This 800 x 400 image shares its centre with the
        // 300 x 120 button before it, so it covers the whole button.
        Element(canvas, "Window", {0.0f, -600.0f}, {800.0f, 400.0f}).AddComponent<Engine::UI::Image>();
        off = &AddButton(canvas, "Off", {300.0f, 600.0f});
        off->Object().SetActive(false);
    }
    ~AutoplayTapperTest() override {
        // The runtime goes first, while the string its click handlers write to still exists and
        // the console is still silent. The raw pointers below point into its scene and end with
        // it.
        runtime.reset();
        Engine::Log::SetConsoleEnabled(true);
    }

    Engine::SceneObject& Element(Engine::SceneObject& parent, const char* name, Engine::Vector2 at, Engine::Vector2 size) {
        Engine::SceneObject& object = runtime->ActiveScene().CreateObject(name, &parent.GetTransform());
        auto& rect = object.AddComponent<Engine::UI::UIRect>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return object;
    }
    Engine::UI::Button& AddButton(Engine::SceneObject& parent, const char* name, Engine::Vector2 at) {
        Engine::SceneObject& object = Element(parent, name, at, {300.0f, 120.0f});
        object.AddComponent<Engine::UI::Image>();
        auto& button = object.AddComponent<Engine::UI::Button>();
        // The handler keeps the name pointer, not a copy of the text, so callers must pass a
        // string that outlives the button, such as a literal.
        button.OnClick.Add(Engine::Delegate<>::FromFunctor(this, [this, name] { clicked += name; }));
        return button;
    }
    // Only the fixture's own tapper is updated here; a test that makes another one must update it
    // itself.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            tapper.Update();
            runtime->Step(FRAME);
        }
    }
    const Engine::Scene& Scene() { return runtime->ActiveScene(); }

    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Input* input = nullptr;
    Engine::UI::Button* open = nullptr;
    Engine::UI::Button* hiddenButton = nullptr;
    Engine::UI::Button* covered = nullptr;
    Engine::UI::Button* off = nullptr;
    Game::AutoplayTapper tapper;
    std::string clicked;
};

TEST_F(AutoplayTapperTest, OnlyWhatAFingerOnItsCentreWouldReachIsTappable) {
    Frames(1);
    struct Case {
        const char* path;
        bool tappable;
    };
    // Window is a bare image and still tappable, so a control needs no Button. Strip is also a
    // bare image, so it is its hidden group that rules it out. A path that finds nothing gives
    // false.
    for (const Case& c : {Case{"Canvas/Open", true}, Case{"Canvas/Hidden/Button", false},
                          Case{"Canvas/Hidden/Strip", false}, Case{"Canvas/Covered", false},
                          Case{"Canvas/Window", true}, Case{"Canvas/Off", false}, Case{"Canvas/Nowhere", false}})
        EXPECT_EQ(Game::AutoplayTapper::Tappable(Scene(), c.path), c.tappable) << c.path;
}

TEST_F(AutoplayTapperTest, ATapPressesOneFrameReleasesTheNextAndClicksOnce) {
    tapper.Bind(*input);
    Frames(1);
    EXPECT_FALSE(tapper.Tap(Scene(), "Canvas/Hidden/Strip"));
    ASSERT_TRUE(tapper.Tap(Scene(), "Canvas/Open"));
    EXPECT_TRUE(tapper.Busy());
    EXPECT_FALSE(tapper.Tap(Scene(), "Canvas/Open")) << "the finger is still down";
    // The runtime is stepped without a tapper Update, so the press gets a frame of its own: the
    // button is held but not yet clicked. The Update inside the next Frames lifts the finger, and
    // the click follows in that same call.
    runtime->Step(FRAME);
    EXPECT_TRUE(open->IsPressed());
    EXPECT_EQ(clicked, "");
    Frames(1);
    EXPECT_FALSE(tapper.Busy());
    EXPECT_EQ(clicked, "Open");
    EXPECT_EQ(tapper.LastTapped(), "Canvas/Open");
    Frames(3);
    EXPECT_EQ(clicked, "Open") << "one click per tap";
}

// Two of the autoplay's hands may tap in one frame (the perk chooser on the level-up screen, the
// panels or an input script with the default finger). A press on a finger already down is dropped,
// so each hand needs a finger of its own for both taps to land.
TEST_F(AutoplayTapperTest, TwoHandsTappingInOneFrameBothLandOnlyOnFingersOfTheirOwn) {
    struct Case {
        const char* name;
        int secondFinger;
        bool bothLand;
    };
    for (const Case& c : {Case{"the perk chooser's finger", Game::AutoplayPerkChooser::FINGER_ID, true},
                          Case{"the same finger", Game::AutoplayTapper::FINGER_ID, false}}) {
        SCOPED_TRACE(c.name);
        Game::AutoplayTapper second(c.secondFinger);
        tapper.Bind(*input);
        second.Bind(*input);
        Frames(1);
        // Both cases run on one fixture, so clicks from the first would otherwise count for the
        // second.
        clicked.clear();
        ASSERT_TRUE(tapper.Tap(Scene(), "Canvas/Open"));
        // Each tapper knows only its own finger state, so this returns true even when both share a
        // finger id. The lost press shows up only in the missing click.
        ASSERT_TRUE(second.Tap(Scene(), "Canvas/Second"));
        runtime->Step(FRAME);
        // Frames lifts only the first finger. Lifting the second one here puts both releases into
        // the same runtime step, as both presses were.
        second.Update();
        Frames(2);
        const bool both = clicked.find("Open") != std::string::npos && clicked.find("Second") != std::string::npos;
        EXPECT_EQ(both, c.bothLand) << "clicked: " << clicked;
        second.Unbind();
        tapper.Unbind();
    }
}

}  // namespace
