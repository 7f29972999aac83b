#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class SceneObject;
}

namespace Game {

// A button's handler that shows one camera and hides others.
class CameraSwitcher : public Engine::Component {
public:
    CameraSwitcher(Engine::SceneObject& cameraToActivate, std::vector<Engine::SceneObject*> cameraToDeactivate)
        : _cameraToActivate(&cameraToActivate), _cameraToDeactivate(std::move(cameraToDeactivate)) {}

    // Shows the camera to activate, then hides each of the others in list order.
    void OnClick();

private:
    Engine::SceneObject* _cameraToActivate;
    std::vector<Engine::SceneObject*> _cameraToDeactivate;
};

}  // namespace Game
