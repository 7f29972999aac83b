#pragma once

#include "Engine/Events/Event.h"

namespace Game {

// First-frame and per-frame ticks for plain model objects. OnUpdate keeps firing at time scale 0;
// subscribers that must stand still check the pause flag or the time scale themselves.
class IUpdateProvider {
public:
    virtual ~IUpdateProvider() = default;
    virtual Engine::Event<>& OnStart() = 0;
    virtual Engine::Event<>& OnUpdate() = 0;
};

}  // namespace Game
