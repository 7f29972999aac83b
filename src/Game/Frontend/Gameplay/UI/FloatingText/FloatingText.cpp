/*
 * Runs one floating text through its phases: Display holds it still, Fade moves and dims it, and
 * Idle does nothing until the next start. The first Setup wires the widget and pool; the second
 * starts a run and must follow the placing of the object, because it records the current position
 * as the start.
 */
#include "Game/Frontend/Gameplay/UI/FloatingText/FloatingText.h"

#include <string>

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Text.h"
#include "Game/Frontend/Gameplay/UI/FloatingText/FloatingTextManager.h"

namespace Game {

void FloatingText::Setup(Engine::UI::Text& text, FloatingTextManager& pool, float yOffset) {
    _text = &text;
    _pool = &pool;
    _yOffset = yOffset;
}

void FloatingText::Setup(std::string_view text, float displayTime, float fadeTime) {
    if (Engine::UI::Text* label = _text.Get()) {
        // Damage numbers fit the string's own buffer, so this does not allocate.
        if (label->GetText() != text) label->SetText(std::string(text));
        // The previous run left the alpha at zero.
        label->SetAlpha(1.0f);
    }
    // Local units are canvas units: the drift looks the same at every window size.
    _startPosition = GetTransform().LocalPosition();
    _targetPosition = _startPosition + Engine::Vector3(0.0f, _yOffset, 0.0f);
    _displayTime = displayTime;
    _fadeTime = fadeTime;
    _elapsed = 0.0f;
    _phase = Phase::Display;
}

void FloatingText::EveryFrame() {
    const float dt = Engine::Time::DeltaTime();
    if (_phase == Phase::Display) {
        _elapsed += dt;
        if (_elapsed < _displayTime) return;
        _phase = Phase::Fade;
        // Fade starts from zero on the next frame; any overshoot of the display time is dropped.
        _elapsed = 0.0f;
        return;
    }
    if (_phase != Phase::Fade) return;
    // Tested before time advances, so the fully faded frame is still applied and the release comes
    // one frame later.
    if (_elapsed >= _fadeTime) {
        _phase = Phase::Idle;
        if (_pool) _pool->Release(*this);
        return;
    }
    _elapsed += dt;
    // With a fade of 0.2 s and 0.05 s elapsed, t is 0.25: alpha 0.75 and a quarter of the rise.
    const float t = _fadeTime > 0.0f ? Engine::Clamp01(_elapsed / _fadeTime) : 1.0f;
    if (Engine::UI::Text* label = _text.Get()) label->SetAlpha(1.0f - t);
    GetTransform().SetLocalPosition(_startPosition + (_targetPosition - _startPosition) * t);
}

}  // namespace Game
