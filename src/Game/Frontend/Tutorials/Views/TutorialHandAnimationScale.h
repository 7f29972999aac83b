#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Tweening/SequenceHandle.h"

namespace Game {

// A hand that taps: it shrinks toward its fingertip and back, then rests, over and over while it
// is shown. Real time, so it taps while game time is stopped.
class TutorialHandAnimationScale : public Engine::Component {
public:
    TutorialHandAnimationScale(float scaleDown, float tapTime, float pauseTime)
        : _scaleDown(scaleDown), _tapTime(tapTime), _pauseTime(pauseTime) {}

    void PlayTapHint();
    // One tap and its rest.
    float CycleSeconds() const { return 2.0f * _tapTime + _pauseTime; }

protected:
    void OnEnable() override { PlayTapHint(); }
    void OnDisable() override { _sequence.Kill(); }

private:
    float _scaleDown, _tapTime, _pauseTime;
    Engine::SequenceHandle _sequence;
};

}  // namespace Game
