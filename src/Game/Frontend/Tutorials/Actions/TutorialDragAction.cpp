/*
 * Listens to a drag event from OnBegin until it is first raised, and names the widget as the
 * expected drag target only during that wait.
 */
#include "Game/Frontend/Tutorials/Actions/TutorialDragAction.h"

#include "Engine/Events/Event.h"

namespace Game {

void TutorialDragAction::OnBegin() {
    _waiting = true;
    _onDragAction->Add<&TutorialDragAction::Dragged>(this);
}

TutorialAction::Expectation TutorialDragAction::Expected() const {
    if (!_waiting) return {};
    return {Expectation::Input::Drag, _widget};
}

void TutorialDragAction::Dragged() {
    _waiting = false;
    // Unsubscribes before Next, so later drags no longer reach this step.
    _onDragAction->Remove<&TutorialDragAction::Dragged>(this);
    Next();
}

}  // namespace Game
