#pragma once

#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Backend/Analytics/IAnalytics.h"
#include "Game/Backend/Analytics/IProgressionSink.h"

namespace Game {

// Turns run moments into a log line and a progression event: biome and level as decimal text, no
// third string, score 0.
class AnalyticsService : public IAnalytics {
public:
    using Interfaces = Engine::Interfaces<IAnalytics>;

    void Construct(IProgressionSink& sink) { _sink = &sink; }

    void StartLevel(int biomeIndex, int levelIndex) override;
    void WonLevel(int biomeIndex, int levelIndex) override;
    void LostLevel(int biomeIndex, int levelIndex) override;

private:
    void Send(ProgressionStatus status, int biomeIndex, int levelIndex);

    IProgressionSink* _sink = nullptr;
};

}  // namespace Game
