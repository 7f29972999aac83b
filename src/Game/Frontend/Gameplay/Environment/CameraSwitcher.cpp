/*
 * Toggles camera objects on click; one listed for both showing and hiding ends hidden.
 */
#include "Game/Frontend/Gameplay/Environment/CameraSwitcher.h"

#include "Engine/Core/SceneObject.h"

namespace Game {

void CameraSwitcher::OnClick() {
    _cameraToActivate->SetActive(true);
    for (Engine::SceneObject* camera : _cameraToDeactivate) camera->SetActive(false);
}

}  // namespace Game
