/*
 * Fills the container of one gameplay scene with the services of a run. Some are objects that
 * exist already, such as the initializer and the enemy layer mask; others are made by the
 * container or from a template. The kind of bind decides what a consumer may ask for: the
 * interfaces, the concrete type, or both.
 */
#include "Game/DependencyInjection/Gameplay/GameplayInstaller.h"

// Every type a bound service asks for in its Construct must be complete where it is bound.
#include "Engine/Core/Layers.h"
#include "Engine/Physics/IPhysicsQueries.h"
#include "Game/Backend/Analytics/IAnalytics.h"
#include "Game/Backend/Gameplay/Configs/Balls/IBallDatabase.h"
#include "Game/Backend/Gameplay/Configs/ExperienceConfig.h"
#include "Game/Backend/Gameplay/Configs/Perks/IPerkDatabase.h"
#include "Game/Backend/Gameplay/Flow/BiomeProvider.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Backend/Gameplay/Enemies/EnemyTeam.h"
#include "Game/Backend/Gameplay/Flow/GameFlow.h"
#include "Game/Backend/Gameplay/Flow/RewardController.h"
#include "Game/Backend/Gameplay/Perks/PerkProvider.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"
#include "Game/Backend/Meta/MetaStatistics/IUpgradeMetaStatisticsProvider.h"
#include "Game/Backend/Gameplay/Player/PlayerRunData.h"
#include "Game/Frontend/Gameplay/GameplayInitializer.h"
#include "Game/Frontend/Gameplay/UI/FloatingText/FloatingTextManager.h"
#include "Game/Frontend/TimeManager.h"
#include "Game/Frontend/TweenDelayedCalls.h"
#include "Game/Global/PlayerGenerator.h"
#include "Game/Utilities/DependencyInjection/DependencyProvider.h"

namespace Game {

void GameplayInstaller::InstallBindings() {
    BindInterfacesAndSelfFromInstance<GameplayInitializer>(*_initializer);
    // The layer table is filled when the engine systems are installed, before any scene loads.
    _enemyLayers.bits = Engine::Layers::Mask({"Enemy"});
    // The mask is filled in before it is bound, so a consumer gets the Enemy bit and not an unset
    // mask.
    BindFromInstance(_enemyLayers);
    BindInterfacesTo<TweenDelayedCalls>();
    // The provider is given this scene's own container, so what it looks up comes from the current
    // run.
    GetContainer().BindInterfacesToOwned(std::make_shared<DependencyProvider>(GetContainer()));
    BindInterfacesAndSelfTo<GameFlow>();
    Bind<RewardController>();
    BindInterfacesAndSelfTo<TimeManager>();
    BindInterfacesAndSelfTo<EnemyTeam>();
    // Damage numbers are optional: if SetFloatingTextManager was not called, the template is
    // empty, the canvas is null and nothing is bound.
    if (_floatingTextManager)
        BindInterfacesAndSelfFromTemplate<FloatingTextManager>(_floatingTextManager, _spatialCanvas);
    // Bound by interface only, so consumers ask for the run data's interface and not for this
    // class.
    BindInterfacesTo<PlayerRunData>();
    Bind<PlayerGenerator>();
    BindInterfacesAndSelfTo<PerkProvider>();
}

}  // namespace Game
