#pragma once

#include "Engine/Core/Component.h"
#include "Game/Backend/ISaveStore.h"

namespace Engine {
class SceneObject;
}

namespace Game {

// Turns every sound on or off, at once and for good: the choice is stored under "soundOn" and the
// listener volume follows it.
class SoundSwitch : public Engine::Component {
public:
    void Construct(ISaveStore& saveStore) { _saveStore = &saveStore; }
    void SetStates(Engine::SceneObject& onObject, Engine::SceneObject& offObject) {
        on = &onObject;
        off = &offObject;
    }

    void RefreshSound();
    void SwitchSound();
    bool SoundOn() const { return soundOn; }

protected:
    void OnFirstFrame() override;

private:
    Engine::SceneObject* on = nullptr;
    Engine::SceneObject* off = nullptr;
    bool soundOn = true;
    ISaveStore* _saveStore = nullptr;
};

}  // namespace Game
