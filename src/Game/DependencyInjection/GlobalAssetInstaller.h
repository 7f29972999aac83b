/*
 * Binds the configuration of the permanent upgrades as an existing instance, under its own type
 * and its interfaces; the installer only points to it and does not own it.
 */
#pragma once

#include "Engine/DependencyInjection/Installers.h"
#include "Game/Backend/Meta/Config/UpgradeMetaStatisticsConfig.h"

namespace Game {

class GlobalAssetInstaller : public Engine::AssetInstaller {
public:
    explicit GlobalAssetInstaller(UpgradeMetaStatisticsConfig& config) : _upgradeMetaStatisticsConfig(&config) {}
    void InstallBindings() override {
        BindInterfacesAndSelfFromInstance<UpgradeMetaStatisticsConfig>(*_upgradeMetaStatisticsConfig);
    }

private:
    UpgradeMetaStatisticsConfig* _upgradeMetaStatisticsConfig;
};

}  // namespace Game
