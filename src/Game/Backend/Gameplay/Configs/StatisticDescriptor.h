#pragma once

#include <string>

#include "Game/Backend/Gameplay/Entities/EStatistic.h"

namespace Game {

// Names one statistic for the perk effects that change it.
class StatisticDescriptor {
public:
    StatisticDescriptor(std::string id, EStatistic statistic) : _id(std::move(id)), _statistic(statistic) {}

    const std::string& Id() const { return _id; }
    EStatistic Statistic() const { return _statistic; }

private:
    std::string _id;
    EStatistic _statistic;
};

}  // namespace Game
