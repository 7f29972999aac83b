/*
 * Logs each run moment before handing it to Send, so the log line appears whether or not Construct
 * has supplied a sink; the null check sits in Send alone.
 */
#include "Game/Backend/Analytics/AnalyticsService.h"

#include <string>

#include "Engine/Core/Log.h"

namespace Game {

void AnalyticsService::StartLevel(int biomeIndex, int levelIndex) {
    Engine::Log::Info("[Analytics] Start biome: {}, level: {}", biomeIndex, levelIndex);
    Send(ProgressionStatus::Start, biomeIndex, levelIndex);
}

void AnalyticsService::WonLevel(int biomeIndex, int levelIndex) {
    Engine::Log::Info("[Analytics] Win biome: {}, level: {}", biomeIndex, levelIndex);
    Send(ProgressionStatus::Complete, biomeIndex, levelIndex);
}

void AnalyticsService::LostLevel(int biomeIndex, int levelIndex) {
    Engine::Log::Info("[Analytics] Fail biome: {}, level: {}", biomeIndex, levelIndex);
    Send(ProgressionStatus::Fail, biomeIndex, levelIndex);
}

void AnalyticsService::Send(ProgressionStatus status, int biomeIndex, int levelIndex) {
    if (!_sink) return;  // no back end attached: the log line is all there is
    // Biome 2, level 5 goes out as "2" and "5"; the third string is absent rather than empty, a
    // difference the sink can see.
    _sink->ProgressionEvent(status, std::to_string(biomeIndex), std::to_string(levelIndex), std::nullopt, 0);
}

}  // namespace Game
