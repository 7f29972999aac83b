#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Tweening/TweenHandle.h"

namespace Game {

// Turns its object once every `turnSeconds` around the screen axis, forever, on real time: it
// keeps spinning while the game is frozen.
class SpinningGlow : public Engine::Component {
public:
    void SetTurnSeconds(float seconds) { _turnSeconds = seconds; }
    float TurnSeconds() const { return _turnSeconds; }
    bool Spinning() const { return _tween.IsAlive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _turnSeconds = 10.0f;
    Engine::TweenHandle _tween;
};

}  // namespace Game
