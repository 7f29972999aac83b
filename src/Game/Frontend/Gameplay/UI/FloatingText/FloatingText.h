#pragma once

#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectBase.h"

namespace Engine::UI {
class Text;
}

namespace Game {

class FloatingTextManager;

// One floating number: it stays still for the display time, then rises by its offset while it
// fades out over the fade time (scaled time: it waits while the game is frozen) and goes back to
// its pool.
class FloatingText : public Engine::Component {
public:
    void Setup(Engine::UI::Text& text, FloatingTextManager& pool, float yOffset);
    // Starts the show from the text's current place.
    void Setup(std::string_view text, float displayTime, float fadeTime);

    Engine::UI::Text* Text() const { return _text.Get(); }
    Engine::Vector3 StartPosition() const { return _startPosition; }
    Engine::Vector3 TargetPosition() const { return _targetPosition; }

protected:
    void EveryFrame() override;

private:
    enum class Phase { Idle, Display, Fade };

    Engine::Ref<Engine::UI::Text> _text;
    // How far up the text drifts, in canvas units.
    float _yOffset = 10.0f;
    FloatingTextManager* _pool = nullptr;
    Engine::Vector3 _startPosition{0.0f};
    Engine::Vector3 _targetPosition{0.0f};
    Phase _phase = Phase::Idle;
    float _elapsed = 0.0f;
    float _displayTime = 0.0f;
    float _fadeTime = 0.0f;
};

}  // namespace Game
