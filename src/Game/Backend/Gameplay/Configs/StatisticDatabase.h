/*
 * Owns the statistic descriptors in the order they were added and looks them up by a linear scan
 * over their ids.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Game/Backend/Gameplay/Configs/StatisticDescriptor.h"

namespace Game {

// Every statistic descriptor of the designer data, by id.
class StatisticDatabase {
public:
    void Add(std::unique_ptr<StatisticDescriptor> statistic) { _statistics.push_back(std::move(statistic)); }
    // The first match wins if ids repeat; an unknown id gives null, so callers must check.
    const StatisticDescriptor* FindById(std::string_view id) const {
        for (const auto& statistic : _statistics)
            if (statistic->Id() == id) return statistic.get();
        return nullptr;
    }
    const std::vector<std::unique_ptr<StatisticDescriptor>>& Statistics() const { return _statistics; }

private:
    std::vector<std::unique_ptr<StatisticDescriptor>> _statistics;
};

}  // namespace Game
