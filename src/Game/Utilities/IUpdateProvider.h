#pragma once

#include "Engine/Events/Event.h"

namespace Game {

// First-frame and per-frame ticks for plain model objects. OnUpdate carries the frame's scaled delta
// time, so the model never reads the engine clock; it keeps firing at time scale 0 (with a zero
// delta), and subscribers that must stand still check the pause flag themselves.
class IUpdateProvider {
public:
    virtual ~IUpdateProvider() = default;
    virtual Engine::Event<>& OnStart() = 0;
    virtual Engine::Event<float>& OnUpdate() = 0;
};

}  // namespace Game
