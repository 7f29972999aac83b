#include "Game/Backend/Gameplay/Entities/StatisticsData.h"

#include "Engine/Core/Log.h"

namespace Game {

void StatisticsData::ApplyStatistics(EStatistic statistic, float deltaValue) {
    auto it = _statistics.find(statistic);
    if (it == _statistics.end()) {
        _statistics.emplace(statistic, deltaValue);
        return;
    }
    it->second += deltaValue;
}

float StatisticsData::Get(EStatistic statistic) const {
    auto it = _statistics.find(statistic);
    if (it != _statistics.end()) return it->second;
    // The run data applies every statistic before anyone reads them; reaching this is a wiring fault.
    Engine::Log::Error("[Statistics] Statistic read before it was set: {}", ToString(statistic));
    return 0.0f;
}

}  // namespace Game
