#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Tweening/SequenceHandle.h"

namespace Game {

// A looping pulse between two scales that draws the eye to a control. It runs on real time, so
// it pulses while the tutorial holds game time stopped.
class TutorialScaleAnimation : public Engine::Component {
public:
    TutorialScaleAnimation(float minScale, float maxScale, float animationTime)
        : _minScale(minScale), _maxScale(maxScale), _animationTime(animationTime) {}

    void StartAnimation();
    // Back to full size, not to the smallest scale of the pulse.
    void StopAnimation();
    bool Running() const { return _sequence.IsAlive(); }

protected:
    void OnDestruction() override { _sequence.Kill(); }

private:
    float _minScale, _maxScale, _animationTime;
    Engine::SequenceHandle _sequence;
};

}  // namespace Game
