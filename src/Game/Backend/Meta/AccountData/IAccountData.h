#pragma once

#include "Game/Backend/Meta/Entities/Currency.h"
#include "Game/Backend/Meta/MetaStatistics/MetaStatisticsData.h"

namespace Game {

// What survives between runs: the permanent upgrade values and the gold.
class IAccountData {
public:
    virtual ~IAccountData() = default;
    virtual MetaStatisticsData& MetaStatistics() = 0;
    virtual Currency& Gold() = 0;
};

}  // namespace Game
