/*
 * Sets the time scale to 1 or 0 instantly, then advances the sequence.
 */
#include "Game/Frontend/Tutorials/Actions/TutorialTimeAction.h"

#include "Game/Backend/ITimeManager.h"

namespace Game {

void TutorialTimeAction::OnBegin() {
    _timeManager->ChangeTimeScaleInstant(_run ? 1.0f : 0.0f);
    Next();
}

}  // namespace Game
