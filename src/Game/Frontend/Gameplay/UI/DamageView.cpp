/*
 * Flashes a canvas group when the player's health drops. The health event calls Damage, which
 * shows the group and starts the countdown; EveryFrame then turns the time left into alpha.
 */
#include "Game/Frontend/Gameplay/UI/DamageView.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Backend/Gameplay/Entities/HealthData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"

namespace Game {

void DamageView::SetGroup(Engine::UI::CanvasGroup& group, float fadeSeconds) {
    _group = &group;
    _fadeSeconds = fadeSeconds;
}

void DamageView::Construct(IPlayerRunData& playerRunData) {
    playerRunData.HealthData().OnChangeHp.Add<&DamageView::Damage>(this);
}

void DamageView::OnFirstFrame() {
    if (Engine::UI::CanvasGroup* group = _group.Get()) group->SetAlpha(0.0f);
}

void DamageView::Damage(const HealthChangeData& data) {
    // Healing and changes of zero are ignored too.
    if (data.Delta() >= 0 || IsFlashing()) return;
    _fadeLeft = _fadeSeconds;
    if (Engine::UI::CanvasGroup* group = _group.Get()) group->SetAlpha(1.0f);
}

void DamageView::EveryFrame() {
    if (!IsFlashing()) return;
    _fadeLeft -= Engine::Time::UnscaledDeltaTime();
    // Clamping makes the last step land on alpha 0 exactly. On the way, 0.75 s left of 3 s gives
    // an alpha of 0.25.
    if (_fadeLeft < 0.0f) _fadeLeft = 0.0f;
    if (Engine::UI::CanvasGroup* group = _group.Get())
        group->SetAlpha(_fadeSeconds > 0.0f ? _fadeLeft / _fadeSeconds : 0.0f);
}

}  // namespace Game
