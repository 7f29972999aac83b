#pragma once

#include "Engine/Events/Event.h"

namespace Game {

// The lifecycle hub of a gameplay scene: four argument-less phases, fired in this order.
class IInitializer {
public:
    virtual ~IInitializer() = default;
    virtual Engine::Event<>& OnPrepareInitialize() = 0;
    virtual Engine::Event<>& OnGameInitialized() = 0;
    virtual Engine::Event<>& OnGameplayStarted() = 0;
    virtual Engine::Event<>& OnDeinitialized() = 0;
};

}  // namespace Game
