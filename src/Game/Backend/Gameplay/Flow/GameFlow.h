#pragma once

#include "Engine/Core/ObjectBase.h"
#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Backend/DelayedCall.h"
#include "Game/Backend/Gameplay/Flow/IGameFlow.h"

namespace Game {

class BiomeProvider;
class IAnalytics;
class IDelayedCalls;
class IEnemyTeam;
class IGameSettings;
class IGameplayStarter;
class IInitializer;
class IPlayerRunData;
class ITimeManager;
class IUpgradeMetaStatisticsProvider;

// The run's state machine: the optional upgrade phase, play, and one end (win or loss). Derives
// from ObjectBase: the project-wide hub and the end-of-run delayed call skip it once it is gone.
// The end comes after a delay on real time, so a pause or a slowed clock does not hold it back.
class GameFlow : public Engine::ObjectBase, public IGameFlow {
public:
    using Interfaces = Engine::Interfaces<IGameFlow>;

    static constexpr float WIN_GAME_DELAY = 2.5f;
    static constexpr float LOSE_GAME_DELAY = 0.1f;

    void Construct(IInitializer& initializer, IGameplayStarter& gameplayStarter, ITimeManager& timeManager,
                   IPlayerRunData& playerRunData, IEnemyTeam& enemyTeam, IGameSettings& gameSettings,
                   IUpgradeMetaStatisticsProvider& upgradeMetaStatisticsProvider, IAnalytics& analytics,
                   BiomeProvider& biomeProvider, IDelayedCalls& delayedCalls);

    Engine::Event<>& OnUpgradeStatisticsPhaseStarted() override { return _onUpgradeStatisticsPhaseStarted; }
    Engine::Event<>& OnGameWin() override { return _onGameWin; }
    Engine::Event<>& OnGameLose() override { return _onGameLose; }

    void Initialize();
    void StartGame();
    void StartWinProcess();
    void WinGame();
    void StartLoseProcess();
    void LoseGame();
    // Also cancels a pending end: the scene it would end is gone.
    void Deinitialize();
    // Undoes a loss that has been announced: the run is on again and can end once more, in a win
    // (at once scheduled if every enemy died meanwhile) or in another loss. False when the run is
    // not lost.
    bool Revive();

    bool IsGameEnded() const { return _isGameEnded; }
    bool IsLost() const { return _isLost; }

private:
    Engine::Event<> _onUpgradeStatisticsPhaseStarted;
    Engine::Event<> _onGameWin;
    Engine::Event<> _onGameLose;
    bool _isGameEnded = false;
    bool _isLost = false;
    // The kill goal was reached, even while the run was already ending (a revive then wins).
    bool _allEnemiesKilled = false;
    DelayedCall _pendingEnd;
    IInitializer* _initializer = nullptr;
    ITimeManager* _timeManager = nullptr;
    IPlayerRunData* _playerRunData = nullptr;
    IEnemyTeam* _enemyTeam = nullptr;
    IGameSettings* _gameSettings = nullptr;
    IGameplayStarter* _gameplayStarter = nullptr;
    IUpgradeMetaStatisticsProvider* _upgradeMetaStatisticsProvider = nullptr;
    IAnalytics* _analytics = nullptr;
    BiomeProvider* _biomeProvider = nullptr;
    IDelayedCalls* _delayedCalls = nullptr;
};

}  // namespace Game
