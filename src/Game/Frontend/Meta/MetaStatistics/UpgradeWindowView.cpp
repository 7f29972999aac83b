/*
 * Opens and closes the window by driving its canvas group, open flag and hidden background object
 * together.
 */
#include "Game/Frontend/Meta/MetaStatistics/UpgradeWindowView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Frontend/Meta/MetaStatistics/MetaStatisticWidget.h"

namespace Game {

const int UpgradeWindowView::ON_OPEN = Engine::Animator::StringToHash("OnOpen");

void UpgradeWindowView::Open() {
    // Cards are laid out again before the group is shown.
    for (MetaStatisticWidget* widget : _widgets._stats) widget->Setup();
    Setup(true);
    if (_widgets._animator) _widgets._animator->SetTrigger(ON_OPEN);
}

// The flag and the background object change even when there is no group.
void UpgradeWindowView::Setup(bool value) {
    _open = value;
    if (_hiddenWhileOpen) _hiddenWhileOpen->SetActive(!value);
    if (!_widgets._group) return;
    _widgets._group->SetShown(value);
}

}  // namespace Game
