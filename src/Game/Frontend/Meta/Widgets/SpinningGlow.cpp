/*
 * Runs one endless linear tween while the component is enabled; a changed turn time takes effect
 * at the next enable.
 */
#include "Game/Frontend/Meta/Widgets/SpinningGlow.h"

#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Tween.h"

namespace Game {

void SpinningGlow::OnEnable() {
    _tween.Kill();
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // A full turn ends at the angle it began with, so each restart is seamless.
    _tween = Engine::Tween::RotateLocal(GetTransform(), {0.0f, 0.0f, -360.0f}, _turnSeconds, Engine::RotateMode::FastBeyond360)
                 .SetEase(Engine::Ease::Linear)
                 .SetLoops(Engine::INFINITE_LOOPS, Engine::LoopType::Restart)
                 .SetUpdate(true);
}

void SpinningGlow::OnDisable() { _tween.Kill(); }

}  // namespace Game
