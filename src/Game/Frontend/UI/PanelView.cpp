/*
 * Settles which canvas group the panel switches, keeping one set before creation, and then hides
 * it; ChangeActive needs that group to be set.
 */
#include "Game/Frontend/UI/PanelView.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"

namespace Game {

void PanelView::OnCreate() {
    if (!_canvasGroup) {
        _canvasGroup = Object().GetComponent<Engine::UI::CanvasGroup>();
        if (!_canvasGroup) _canvasGroup = &Object().AddComponent<Engine::UI::CanvasGroup>();
    }
    ChangeActive(false);
}

void PanelView::ChangeActive(bool isActive) {
    _canvasGroup->SetShown(isActive);
}

}  // namespace Game
