/*
 * Loops a tap made of a shrink, a return to full size and a pause, replacing any loop already
 * running.
 */
#include "Game/Frontend/Tutorials/Views/TutorialHandAnimationScale.h"

#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Tween.h"

namespace Game {

void TutorialHandAnimationScale::PlayTapHint() {
    _sequence.Kill();
    Engine::Transform& hand = GetTransform();
    // The previous loop may have been killed halfway through a tap, so the new one first returns
    // to full size.
    hand.SetLocalScale(Engine::Vector3(1.0f));
    _sequence = Engine::Tween::Sequence();
    _sequence.Append(Engine::Tween::Scale(hand, _scaleDown, _tapTime).SetEase(Engine::Ease::OutQuad))
        .Append(Engine::Tween::Scale(hand, 1.0f, _tapTime).SetEase(Engine::Ease::OutQuad))
        .AppendInterval(_pauseTime)
        .SetLoops(-1, Engine::LoopType::Restart)
        .SetUpdate(true)
        .SetTarget(hand);
}

}  // namespace Game
