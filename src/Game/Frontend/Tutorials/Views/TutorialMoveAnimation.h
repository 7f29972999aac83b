#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Tweening/SequenceHandle.h"

namespace Engine::UI {
class UIRect;
}

namespace Game {

// A "ghost" hand showing a drag: it glides through its points (anchored positions) in
// `animationTime` seconds, rests a third of a leg at the end, jumps back to the first point and
// starts over while it is shown. One ease over the whole pass; real time.
class TutorialMoveAnimation : public Engine::Component {
public:
    // At least two points.
    TutorialMoveAnimation(Engine::UI::UIRect& rect, std::vector<Engine::Vector2> movePoints, float animationTime)
        : _rect(&rect), _movePoints(std::move(movePoints)), _animationTime(animationTime) {}

    void Animation();
    // One pass with its rest.
    float PassSeconds() const;

protected:
    void OnEnable() override { Animation(); }
    void OnDisable() override { _animation.Kill(); }

private:
    Engine::UI::UIRect* _rect;
    std::vector<Engine::Vector2> _movePoints;
    float _animationTime;
    Engine::SequenceHandle _animation;
};

}  // namespace Game
