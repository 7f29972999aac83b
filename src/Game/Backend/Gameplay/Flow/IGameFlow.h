#pragma once

#include "Engine/Events/Event.h"

namespace Game {

// The run's outcome, announced once: exactly one of OnGameWin and OnGameLose fires per run.
class IGameFlow {
public:
    virtual ~IGameFlow() = default;
    virtual Engine::Event<>& OnUpgradeStatisticsPhaseStarted() = 0;
    virtual Engine::Event<>& OnGameWin() = 0;
    virtual Engine::Event<>& OnGameLose() = 0;
};

}  // namespace Game
