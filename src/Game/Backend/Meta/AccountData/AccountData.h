#pragma once

#include <memory>

#include "Engine/Core/ObjectBase.h"
#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"
#include "Game/Backend/Meta/Config/UpgradeMetaStatisticsConfig.h"
#include "Game/Utilities/IUpdateProvider.h"

namespace Game {

class ISaveStore;

// The account of the whole application. Gold is valid from Construct; the upgrade values only after
// the tick provider's first frame.
class AccountData : public Engine::ObjectBase, public IAccountData {
public:
    using Interfaces = Engine::Interfaces<IAccountData>;

    // Derives from ObjectBase so a tick provider that outlives it skips it; no unsubscription in the
    // destructor, the provider may already be gone.
    AccountData() = default;

    void Construct(IUpdateProvider& updateProvider, UpgradeMetaStatisticsConfig& upgradeMetaStatisticsConfig,
                   ISaveStore& saveStore);
    void Initialize();
    void LoadStatistic(EMetaStatisticType type) { _metaStatisticsData->LoadStatistic(type); }

    MetaStatisticsData& MetaStatistics() override { return *_metaStatisticsData; }
    Currency& Gold() override { return *_gold; }

private:
    std::unique_ptr<MetaStatisticsData> _metaStatisticsData;
    std::unique_ptr<Currency> _gold;
    UpgradeMetaStatisticsConfig* _upgradeMetaStatisticsConfig = nullptr;
    IUpdateProvider* _updateProvider = nullptr;
};

}  // namespace Game
