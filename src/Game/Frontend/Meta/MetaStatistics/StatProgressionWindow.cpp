/*
 * Hooks the close button to Close on the first frame, then hides the window.
 */
#include "Game/Frontend/Meta/MetaStatistics/StatProgressionWindow.h"

#include "Engine/UI/Button.h"

namespace Game {

void StatProgressionWindow::OnFirstFrame() {
    if (_widgets._closeButton) _widgets._closeButton->OnClick.Add<&StatProgressionWindow::Close>(this);
    Setup(false);
}

}  // namespace Game
