/*
 * Gathers the tutorial's steps and hands them to its sequence, which decides the one running;
 * without a sequence, nothing is set up and no step is current.
 */
#include "Game/Frontend/Tutorials/TutorialBrain.h"

#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Game/Frontend/Tutorials/Actions/TutorialAction.h"

namespace Game {

void TutorialBrain::SetupActions() {
    if (!_sequence) return;
    std::vector<ITutorialAction*> actions;
    // The tutorial's object must be active by now, since this search leaves out inactive steps.
    for (TutorialAction* action : _steps->GetComponentsInChildren<TutorialAction>(false)) {
        action->SetSequence(*_sequence);
        actions.push_back(action);
    }
    _sequence->SetupActions(std::move(actions));
}

TutorialAction* TutorialBrain::CurrentStep() const {
    return _sequence ? dynamic_cast<TutorialAction*>(_sequence->Current()) : nullptr;
}

}  // namespace Game
