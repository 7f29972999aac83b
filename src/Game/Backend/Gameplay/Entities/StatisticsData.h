#pragma once

#include <map>

#include "Game/Backend/Gameplay/Entities/EStatistic.h"

namespace Game {

// The player's numeric run statistics. No events: readers poll them whenever they use them.
class StatisticsData {
public:
    float MaxHealth() const { return Get(EStatistic::MaxHealth); }
    float ShootingRate() const { return Get(EStatistic::ShootRate); }
    float BulletSpeed() const { return Get(EStatistic::BulletSpeed); }
    float MovementSpeed() const { return Get(EStatistic::MovementSpeed); }
    float MagnetRange() const { return Get(EStatistic::MagnetRange); }

    // Adds a delta; the first delta of a statistic becomes its value. No clamping.
    void ApplyStatistics(EStatistic statistic, float deltaValue);
    bool Has(EStatistic statistic) const { return _statistics.count(statistic) != 0; }

private:
    float Get(EStatistic statistic) const;

    std::map<EStatistic, float> _statistics;
};

}  // namespace Game
