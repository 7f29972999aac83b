/*
 * Advances the sequence on behalf of its current step; without a sequence, Next does nothing.
 */
#include "Game/Frontend/Tutorials/Actions/TutorialAction.h"

#include "Game/Backend/Tutorial/TutorialSequence.h"

namespace Game {

void TutorialAction::Next() {
    if (!_sequence || _sequence->Current() != this) return;
    _sequence->NextAction();
}

}  // namespace Game
