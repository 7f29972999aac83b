#pragma once

namespace Game {

class IUpgradeMetaStatisticsProvider {
public:
    virtual ~IUpgradeMetaStatisticsProvider() = default;
    // True when the player can buy at least one more upgrade level now.
    virtual bool CanUpgradeAnyStatistics() = 0;
};

}  // namespace Game
