/*
 * Sets an object's active state when the step begins; setup first hides an object that is to be
 * shown.
 */
#include "Game/Frontend/Tutorials/Actions/TutorialSetActiveObjectAction.h"

#include "Engine/Core/SceneObject.h"

namespace Game {

void TutorialSetActiveObjectAction::OnSetup() {
    if (_activate) _object->SetActive(false);
}

void TutorialSetActiveObjectAction::OnBegin() {
    _object->SetActive(_activate);
    Next();
}

}  // namespace Game
