#pragma once

#include "Engine/Core/Component.h"
#include "Game/Backend/ITimeManager.h"

namespace Game {

// Sets the game's time scale at once to its own value.
class TimeScaleButton : public Engine::Component {
public:
    void Construct(ITimeManager& timeManager) { _timeManager = &timeManager; }
    void SetTimeScale(float timeScale) { _timeScale = timeScale; }
    float TimeScale() const { return _timeScale; }
    void ChangeTimeScale() {
        if (_timeManager) _timeManager->ChangeTimeScaleInstant(_timeScale);
    }

private:
    float _timeScale = 1.0f;
    ITimeManager* _timeManager = nullptr;
};

}  // namespace Game
