#pragma once

#include <string>

#include "Engine/Core/Component.h"

namespace Engine::UI {
class Text;
}

namespace Game {

// Shows the frame rate averaged over a short stretch of real time ("FPS: 60").
class FpsCounter : public Engine::Component {
public:
    static constexpr float DEFAULT_UPDATE_INTERVAL = 0.5f;

    // Whole frames per second, halves rounded up.
    static std::string Format(int frames, float seconds);

    // Without a text set, the counter writes to the text on its own object.
    void SetText(Engine::UI::Text& text) { _text = &text; }
    void SetUpdateInterval(float seconds) { _updateInterval = seconds; }
    // One frame of `unscaledDeltaTime` real seconds.
    void Advance(float unscaledDeltaTime);

protected:
    void OnCreate() override;
    void EveryFrame() override;

private:
    Engine::UI::Text* _text = nullptr;
    float _updateInterval = DEFAULT_UPDATE_INTERVAL;
    float _timer = 0.0f;
    int _frameCount = 0;
};

}  // namespace Game
