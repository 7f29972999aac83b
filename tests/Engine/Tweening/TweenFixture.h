#pragma once

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Tweening/Tween.h"
#include "Engine/Tweening/TweenManager.h"

namespace TweenTesting {

inline constexpr float EPS = 1e-4f;

// A fresh runtime with a tween manager and one object to animate. Tests either drive whole frames
// (Frame) or call the manager by hand (Advance) for exact clocks.
class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() : tweens(runtime.AddSystem<Engine::TweenManager>()), object(runtime.CreateObject("target")) {
        Engine::Log::SetConsoleEnabled(false);
    }
    ~TweenFixture() override { Engine::Log::SetConsoleEnabled(true); }

    Engine::Transform& T() { return object.GetTransform(); }
    // Both clocks advance by dt.
    void Advance(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) tweens.Update(dt, dt);
    }
    void Frame(float unscaledDt, int times = 1) {
        for (int i = 0; i < times; ++i) runtime.Step(unscaledDt);
    }
    float X() { return T().LocalPosition().x; }

    Engine::Runtime runtime;
    Engine::TweenManager& tweens;
    Engine::SceneObject& object;
};

}  // namespace TweenTesting
