/*
 * Interface for changing the time scale, at once or over a transition time, with an event carrying
 * a float.
 */
#pragma once

#include "Engine/Events/Event.h"

namespace Game {

class ITimeManager {
public:
    virtual ~ITimeManager() = default;
    virtual Engine::Event<float>& OnChangeTimescale() = 0;
    virtual void ChangeTimeScaleSmooth(float targetTimeScale, float transitionTime) = 0;
    virtual void ChangeTimeScaleInstant(float timeScale) = 0;
};

}  // namespace Game
