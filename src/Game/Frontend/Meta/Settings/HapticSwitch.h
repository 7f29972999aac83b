#pragma once

#include "Engine/Core/Component.h"
#include "Game/Backend/ISaveStore.h"

namespace Engine {
class SceneObject;
}

namespace Game {

// Turns haptic feedback on or off, stored under "hapticsOn". Each refresh asks for one medium
// pulse, so switching on (and showing the switch while on) confirms itself.
class HapticSwitch : public Engine::Component {
public:
    void Construct(ISaveStore& saveStore) { _saveStore = &saveStore; }
    void SetStates(Engine::SceneObject& onObject, Engine::SceneObject& offObject) {
        on = &onObject;
        off = &offObject;
    }

    void RefreshHaptics();
    void SwitchHaptics();
    bool HapticsOn() const { return hapticsOn; }

protected:
    void OnFirstFrame() override;

private:
    Engine::SceneObject* on = nullptr;
    Engine::SceneObject* off = nullptr;
    bool hapticsOn = true;
    ISaveStore* _saveStore = nullptr;
};

}  // namespace Game
