#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/UISystem.h"

namespace UITest {

using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector2;

// A runtime with a UI system on a 1080 x 1920 screen and one screen-space canvas, so one canvas
// unit is one pixel and the canvas origin is the screen centre (540, 960).
class UIFixture : public ::testing::Test {
protected:
    static constexpr Vector2 SCREEN{1080.0f, 1920.0f};
    static constexpr Vector2 CENTER{540.0f, 960.0f};

    UIFixture() {
        Engine::Log::SetConsoleEnabled(false);
        runtime = std::make_unique<Engine::Runtime>();
        ui = &runtime->AddSystem<Engine::UI::UISystem>(*runtime);
        ui->SetScreenSize(SCREEN);
        canvasObject = &runtime->CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Engine::UI::Canvas>();
    }
    ~UIFixture() override {
        runtime.reset();
        Engine::Log::SetConsoleEnabled(true);
    }

    Transform* Root() { return &canvasObject->GetTransform(); }

    // An element with a rectangle of `size` whose centre sits `offset` from its parent's centre.
    SceneObject& Element(const std::string& name, Transform* parent, Vector2 size, Vector2 offset = {0.0f, 0.0f}) {
        SceneObject& o = runtime->CreateObject(name, parent ? parent : Root());
        auto& rect = o.AddComponent<Engine::UI::UIRect>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(offset);
        return o;
    }

    // An element with an image (a pointer target).
    Engine::UI::Image& ImageElement(const std::string& name, Transform* parent, Vector2 size,
                                    Vector2 offset = {0.0f, 0.0f}) {
        return Element(name, parent, size, offset).AddComponent<Engine::UI::Image>();
    }

    std::unique_ptr<Engine::Runtime> runtime;
    Engine::UI::UISystem* ui = nullptr;
    SceneObject* canvasObject = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
};

}  // namespace UITest
