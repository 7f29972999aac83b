/*
 * Declares the check behind the question of whether any upgrade is affordable now. It reads the
 * account and configuration on every call and caches nothing, so answers follow each purchase.
 */
#pragma once

#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"
#include "Game/Backend/Meta/Config/UpgradeMetaStatisticsConfig.h"
#include "Game/Backend/Meta/MetaStatistics/IUpgradeMetaStatisticsProvider.h"

namespace Game {

class UpgradeMetaStatisticsProvider : public IUpgradeMetaStatisticsProvider {
public:
    using Interfaces = Engine::Interfaces<IUpgradeMetaStatisticsProvider>;

    void Construct(IAccountData& accountData, UpgradeMetaStatisticsConfig& config);

    bool CanUpgradeAnyStatistics() override;
    bool CanUpgrade(EMetaStatisticType type) const;
    bool ReachedMaxLevel(EMetaStatisticType type) const;
    bool HasEnoughMoney(EMetaStatisticType type) const;

private:
    // Neither pointer is owned. Both are null until Construct, which must run before any query.
    IAccountData* _accountData = nullptr;
    UpgradeMetaStatisticsConfig* _config = nullptr;
};

}  // namespace Game
