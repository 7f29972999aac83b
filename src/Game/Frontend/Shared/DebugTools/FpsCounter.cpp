/*
 * Counts frames and sums their unscaled time, writes the average rate to a text once the interval
 * has passed, then starts over.
 */
#include "Game/Frontend/Shared/DebugTools/FpsCounter.h"

#include <cmath>

#include <fmt/format.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Text.h"

namespace Game {

std::string FpsCounter::Format(int frames, float seconds) {
    // No elapsed time gives 0 instead of a division by zero; 30 frames in 0.5 s give 60.
    const float rate = seconds > 0.0f ? static_cast<float>(frames) / seconds : 0.0f;
    return fmt::format("FPS: {}", std::llround(rate));
}

void FpsCounter::OnCreate() {
    if (!_text) _text = Object().GetComponent<Engine::UI::Text>();
}

void FpsCounter::EveryFrame() { Advance(Engine::Time::UnscaledDeltaTime()); }

void FpsCounter::Advance(float unscaledDeltaTime) {
    ++_frameCount;
    _timer += unscaledDeltaTime;
    if (_timer < _updateInterval) return;
    // Divides by the time really elapsed, not the interval, so a long last frame does not inflate
    // the rate.
    if (_text) _text->SetText(Format(_frameCount, _timer));
    _timer = 0.0f;
    _frameCount = 0;
}

}  // namespace Game
