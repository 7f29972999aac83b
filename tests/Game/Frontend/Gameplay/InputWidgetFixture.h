#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/UISystem.h"

namespace InputWidgetTest {

using Engine::Vector2;
using Engine::Vector3;

constexpr float FRAME = 1.0f / 60.0f;

// A runtime with the real input path (Input -> UI routing -> widget handlers) on a portrait phone
// screen and one screen-space canvas at the 1080 x 1920 reference. Pointer events are injected
// into Input and applied by the next frame, as a finger's would be.
class InputWidgetFixture : public ::testing::Test {
protected:
    explicit InputWidgetFixture(Vector2 screen = {1080.0f, 1920.0f}) : screen(screen) {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        runtime = std::make_unique<Engine::Runtime>();
        input = &runtime->AddSystem<Engine::Input>();
        ui = &Engine::UI::UISystem::Install(*runtime);
        ui->SetScreenSize(screen);
        canvasObject = &runtime->CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Engine::UI::Canvas>();
    }
    // Widgets let go of held pointers as the scene goes; the test's own listeners must still be there.
    void TearDown() override { runtime.reset(); }
    ~InputWidgetFixture() override {
        runtime.reset();
        Engine::Screen::Reset();
        Engine::Log::SetConsoleEnabled(true);
    }

    Vector2 Center() const { return screen * 0.5f; }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) runtime->Step(FRAME);
    }
    void Down(int id, Vector2 at) {
        input->InjectPointerDown(id, at);
        Frames();
    }
    void Move(int id, Vector2 at) {
        input->InjectPointerMove(id, at);
        Frames();
    }
    void Up(int id, Vector2 at) {
        input->InjectPointerUp(id, at);
        Frames();
    }

    // The centre of a UI element in screen pixels, and its size on screen.
    static Vector2 ScreenCenter(const Engine::UI::UIRect& rect) {
        const auto c = rect.WorldCorners();
        return Vector2(c[0] + c[2]) * 0.5f;
    }
    static Vector2 ScreenSize(const Engine::UI::UIRect& rect) {
        const auto c = rect.WorldCorners();
        return Vector2(c[2] - c[0]);
    }

    Vector2 screen;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Input* input = nullptr;
    Engine::UI::UISystem* ui = nullptr;
    Engine::SceneObject* canvasObject = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
};

// Counts the no-argument events of a widget.
struct EventCounter {
    int down = 0, drag = 0, up = 0;
    template <class Widget>
    void Watch(Widget& w) {
        w.OnPressDown().Add(Engine::Delegate<>::FromFunctor(this, [this] { ++down; }));
        w.OnDragAction().Add(Engine::Delegate<>::FromFunctor(this, [this] { ++drag; }));
        w.OnPressUp().Add(Engine::Delegate<>::FromFunctor(this, [this] { ++up; }));
    }
};

}  // namespace InputWidgetTest
