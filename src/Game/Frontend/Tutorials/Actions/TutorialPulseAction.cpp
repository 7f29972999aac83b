/*
 * Starts or stops an animation as chosen at construction, then moves on within the same call.
 */
#include "Game/Frontend/Tutorials/Actions/TutorialPulseAction.h"

#include "Game/Frontend/Tutorials/Views/TutorialScaleAnimation.h"

namespace Game {

void TutorialPulseAction::OnBegin() {
    if (_start)
        _animation->StartAnimation();
    else
        _animation->StopAnimation();
    Next();
}

}  // namespace Game
