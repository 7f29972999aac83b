/*
 * Moves a rect through its points as an endless chain of equally long legs, whatever the distance
 * between them.
 */
#include "Game/Frontend/Tutorials/Views/TutorialMoveAnimation.h"

#include "Engine/Tweening/Tween.h"
#include "Engine/UI/UIRect.h"

namespace Game {

float TutorialMoveAnimation::PassSeconds() const {
    // Also keeps size() - 1 from being zero, or wrapping around when there are no points.
    if (_movePoints.size() < 2) return 0.0f;
    // Four points in 3 seconds make three legs of 1 second, and the rest adds a third of one,
    // about 3.33 seconds in all.
    return _animationTime + _animationTime / static_cast<float>(_movePoints.size() - 1) / 3.0f;
}

void TutorialMoveAnimation::Animation() {
    _animation.Kill();
    if (_movePoints.size() < 2) return;
    // The lambdas run after this function returns, so they capture this local pointer by value.
    Engine::UI::UIRect* rect = _rect;
    rect->SetAnchoredPosition(_movePoints.front());
    const float step = _animationTime / static_cast<float>(_movePoints.size() - 1);
    auto get = [rect] { return Engine::Vector3(rect->AnchoredPosition(), 0.0f); };
    auto set = [rect](const Engine::Vector3& v) { rect->SetAnchoredPosition(Engine::Vector2(v)); };
    _animation = Engine::Tween::Sequence();
    // The legs are linear because the sequence's own ease shapes the whole pass; easing each leg
    // as well would slow the hand at every point.
    for (std::size_t i = 1; i < _movePoints.size(); ++i)
        _animation.Append(
            Engine::Tween::To(*this, get, set, Engine::Vector3(_movePoints[i], 0.0f), step).SetEase(Engine::Ease::Linear));
    const Engine::Vector2 first = _movePoints.front();
    _animation.AppendInterval(step / 3.0f)
        .OnStepComplete([rect, first] { rect->SetAnchoredPosition(first); })
        .SetLoops(-1, Engine::LoopType::Restart)
        .SetEase(Engine::Ease::OutQuad)
        .SetUpdate(true)
        .SetTarget(*this);
}

}  // namespace Game
