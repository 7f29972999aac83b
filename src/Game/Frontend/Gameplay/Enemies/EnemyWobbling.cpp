/*
 * Enabling waits a random delay and then starts an endless scale tween; disabling stops both and
 * restores the height recorded on enabling.
 */
#include "Game/Frontend/Gameplay/Enemies/EnemyWobbling.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Tween.h"

namespace Game {

void EnemyWobbling::OnEnable() {
    if (!wobblingTransform) return;
    // The swing is relative to this height: at rest 2 and force 0.9 it runs between 2 and 1.8.
    _restScaleY = wobblingTransform->LocalScale().y;
    const float delay = Engine::Random::Range(MIN_START_DELAY, MAX_START_DELAY);
    _start = Engine::Tween::DelayedCall(*this, delay, [this] {
        tweener = Engine::Tween::ScaleY(*wobblingTransform, _restScaleY * wobblingForce, wobblingSpeed)
                      .SetLoops(-1, Engine::LoopType::Yoyo);
    });
}

void EnemyWobbling::OnDisable() {
    // The pending delay must go too, or it would start the tween after the disable.
    Engine::Tween::Kill(_start);
    Engine::Tween::Kill(tweener);
    // Back in the pool with its rest shape: the next life starts unsquashed.
    if (!wobblingTransform) return;
    Engine::Vector3 scale = wobblingTransform->LocalScale();
    scale.y = _restScaleY;
    wobblingTransform->SetLocalScale(scale);
}

bool EnemyWobbling::Wobbling() const { return tweener.IsPlaying(); }

}  // namespace Game
