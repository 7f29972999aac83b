#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"
#include "Game/Backend/IGameSettings.h"

namespace Engine {
class SceneObject;
}

namespace Game {

// Shows a scene's debug objects only in debug mode: from the scene's first frame when the mode is
// already on, at once when it is switched on while the scene runs.
class DebugViewController : public Engine::Component {
public:
    void Construct(IGameSettings& gameSettings);
    void SetObjects(const std::vector<Engine::SceneObject*>& objects);
    void EnableDebugMode();

protected:
    void OnFirstFrame() override;
    void OnDestruction() override;

private:
    void SetShown(bool shown);

    IGameSettings* _gameSettings = nullptr;
    std::vector<Engine::Ref<Engine::SceneObject>> _debugObjectsToEnable;
    bool _subscribed = false;
};

}  // namespace Game
