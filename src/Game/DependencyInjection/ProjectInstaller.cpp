#include "Game/DependencyInjection/ProjectInstaller.h"

#include "Engine/Physics/IPhysicsQueries.h"
#include "Game/Backend/Analytics/AnalyticsService.h"
#include "Game/Backend/Analytics/JsonLinesAnalyticsSink.h"
#include "Game/Backend/Gameplay/Configs/Biomes/BiomeDatabase.h"
#include "Game/Backend/Gameplay/Flow/BiomeProvider.h"
#include "Game/Backend/Meta/AccountData/AccountData.h"
#include "Game/Backend/Meta/MetaStatistics/UpgradeMetaStatisticsProvider.h"
#include "Game/DependencyInjection/PrefsSaveStore.h"
#include "Game/Frontend/SFX/SoundController.h"
#include "Game/Utilities/Initializer.h"

namespace Game {

void ProjectInstaller::InstallBindings() {
    BindInterfacesAndSelfFromInstance<BiomeDatabase>(*_biomeDatabase);
    BindInterfacesAndSelfComponent<Initializer>();
    BindFromInstance<Engine::IPhysicsQueries>(*_physics);
    // The model's saves go through the engine store the application installed.
    BindInterfacesTo<PrefsSaveStore>();
    BindInterfacesTo<AccountData>();
    // The publisher layer's stand-in: progression events become JSON lines in the save folder.
    GetContainer().BindInterfacesToOwned(std::make_shared<JsonLinesAnalyticsSink>(_saveDirectory));
    BindInterfacesAndSelfTo<AnalyticsService>();
    BindInterfacesAndSelfTo<BiomeProvider>();
    BindInterfacesAndSelfTo<UpgradeMetaStatisticsProvider>();
    BindInterfacesAndSelfFromTemplate<SoundController>(_soundController, nullptr);
}

}  // namespace Game
