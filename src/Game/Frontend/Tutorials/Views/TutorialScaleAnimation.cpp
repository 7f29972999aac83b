/*
 * Runs an endless pulse from the smallest scale to the largest and back, owned through one handle
 * so that a restart replaces the old loop.
 */
#include "Game/Frontend/Tutorials/Views/TutorialScaleAnimation.h"

#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Tween.h"

namespace Game {

void TutorialScaleAnimation::StartAnimation() {
    _sequence.Kill();
    Engine::Transform& transform = GetTransform();
    transform.SetLocalScale(Engine::Vector3(_minScale));
    _sequence = Engine::Tween::Sequence();
    // The time covers both halves: 0.8 seconds gives 0.4 up and 0.4 down. Ending at the starting
    // scale lets the loop restart without a jump.
    _sequence.Append(Engine::Tween::Scale(transform, _maxScale, 0.5f * _animationTime))
        .Append(Engine::Tween::Scale(transform, _minScale, 0.5f * _animationTime))
        .SetLoops(-1, Engine::LoopType::Restart)
        .SetUpdate(true)
        .SetTarget(transform);
}

void TutorialScaleAnimation::StopAnimation() {
    _sequence.Kill();
    GetTransform().SetLocalScale(Engine::Vector3(1.0f));
}

}  // namespace Game
