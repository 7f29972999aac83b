/*
 * Counts the wait down by each frame's game time and calls Next at zero, clearing _waiting first
 * so that one OnBegin advances once.
 */
#include "Game/Frontend/Tutorials/Actions/TutorialWaitForSecondsAction.h"

#include "Engine/Core/Time.h"

namespace Game {

void TutorialWaitForSecondsAction::OnBegin() {
    _left = _waitTime;
    _waiting = true;
}

void TutorialWaitForSecondsAction::EveryFrame() {
    if (!_waiting) return;
    _left -= Engine::Time::DeltaTime();
    if (_left > 0.0f) return;
    _waiting = false;
    Next();
}

}  // namespace Game
