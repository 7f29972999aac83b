/*
 * Drives a run from scene start to its end. Initialize either starts play at once or opens the
 * upgrade phase with the game paused and the clock stopped, until the gameplay-started event calls
 * StartGame. The kill goal and the player's death each try to schedule an end, and _isGameEnded
 * lets only the first through. Revive clears that flag after an announced loss.
 */
#include "Game/Backend/Gameplay/Flow/GameFlow.h"

#include "Engine/Core/Log.h"
#include "Game/Backend/Analytics/IAnalytics.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Entities/HealthData.h"
#include "Game/Backend/Gameplay/Flow/BiomeProvider.h"
#include "Game/Backend/Gameplay/Flow/IGameplayStarter.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/IDelayedCalls.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Backend/ITimeManager.h"
#include "Game/Backend/Meta/MetaStatistics/IUpgradeMetaStatisticsProvider.h"
#include "Game/Utilities/IInitializer.h"

namespace Game {

void GameFlow::Construct(IInitializer& initializer, IGameplayStarter& gameplayStarter, ITimeManager& timeManager,
                         IPlayerRunData& playerRunData, IEnemyTeam& enemyTeam, IGameSettings& gameSettings,
                         IUpgradeMetaStatisticsProvider& upgradeMetaStatisticsProvider, IAnalytics& analytics,
                         BiomeProvider& biomeProvider, IDelayedCalls& delayedCalls) {
    _initializer = &initializer;
    _gameplayStarter = &gameplayStarter;
    _timeManager = &timeManager;
    _playerRunData = &playerRunData;
    _enemyTeam = &enemyTeam;
    _gameSettings = &gameSettings;
    _upgradeMetaStatisticsProvider = &upgradeMetaStatisticsProvider;
    _analytics = &analytics;
    _biomeProvider = &biomeProvider;
    _delayedCalls = &delayedCalls;
    _initializer->OnGameInitialized().Add<&GameFlow::Initialize>(this);
}

void GameFlow::Initialize() {
    _initializer->OnGameInitialized().Remove<&GameFlow::Initialize>(this);
    _initializer->OnDeinitialized().Add<&GameFlow::Deinitialize>(this);
    // Hooked before the branch below, because GameplayStart raises this event inside its own call
    // and a later subscription would miss it.
    _initializer->OnGameplayStarted().Add<&GameFlow::StartGame>(this);
    _playerRunData->HealthData().OnDeath.Add<&GameFlow::StartLoseProcess>(this);
    _enemyTeam->OnKillAllEnemies().Add<&GameFlow::StartWinProcess>(this);

    if (!_upgradeMetaStatisticsProvider->CanUpgradeAnyStatistics()) {
        // Play starts at once: StartGame runs inside this call. No start report without the tap.
        _gameplayStarter->GameplayStart();
        return;
    }
    _onUpgradeStatisticsPhaseStarted.Invoke();
    _gameSettings->SetGamePaused(true);
    _timeManager->ChangeTimeScaleInstant(0.0f);
}

void GameFlow::StartGame() {
    _gameSettings->SetGamePaused(false);
    _timeManager->ChangeTimeScaleInstant(1.0f);
    Engine::Log::Info("[GameFlow] Game started.");
}

void GameFlow::StartWinProcess() {
    // The enemy team raises the event again for removals past the goal, so the handler leaves
    // after the first.
    _enemyTeam->OnKillAllEnemies().Remove<&GameFlow::StartWinProcess>(this);
    _allEnemiesKilled = true;
    // The flag is tested before it is set. If the player died first, the loss stays scheduled and
    // only _allEnemiesKilled remembers the goal.
    if (!_isGameEnded) _pendingEnd = _delayedCalls->CallAfterUnscaled(*this, WIN_GAME_DELAY, [this] { WinGame(); });
    _isGameEnded = true;
}

void GameFlow::WinGame() {
    _timeManager->ChangeTimeScaleInstant(0.0f);
    _onGameWin.Invoke();
    // Read now, after the win's handlers: the win panel has already recorded the completion.
    _analytics->WonLevel(_biomeProvider->CurrentBiomeIndex(), _biomeProvider->CurrentLevel());
    Engine::Log::Info("[GameFlow] Game won.");
}

void GameFlow::StartLoseProcess() {
    // HealthData raises OnDeath on every change that leaves the player at 0, so the handler leaves
    // after the first; Revive hooks it back.
    _playerRunData->HealthData().OnDeath.Remove<&GameFlow::StartLoseProcess>(this);
    if (!_isGameEnded) _pendingEnd = _delayedCalls->CallAfterUnscaled(*this, LOSE_GAME_DELAY, [this] { LoseGame(); });
    _isGameEnded = true;
}

void GameFlow::LoseGame() {
    // Set before the event, so a handler of _onGameLose can already call Revive.
    _isLost = true;
    _timeManager->ChangeTimeScaleInstant(0.0f);
    _onGameLose.Invoke();
    _analytics->LostLevel(_biomeProvider->CurrentBiomeIndex(), _biomeProvider->CurrentLevel());
    Engine::Log::Info("[GameFlow] Game loose.");
}

bool GameFlow::Revive() {
    // Also refuses during LOSE_GAME_DELAY: the run has ended by then, but _isLost is set only when
    // LoseGame runs.
    if (!_isLost) return false;
    _isLost = false;
    // Must be cleared before StartWinProcess below, which schedules a win only while it is false.
    _isGameEnded = false;
    _playerRunData->HealthData().OnDeath.Add<&GameFlow::StartLoseProcess>(this);
    // The kill that reached the goal was ignored while the run was ending: it wins now.
    if (_allEnemiesKilled) StartWinProcess();
    // Hit points and the time scale are not touched here, though LoseGame set the scale to 0.
    return true;
}

void GameFlow::Deinitialize() {
    _initializer->OnDeinitialized().Remove<&GameFlow::Deinitialize>(this);
    _initializer->OnGameplayStarted().Remove<&GameFlow::StartGame>(this);
    _playerRunData->HealthData().OnDeath.Remove<&GameFlow::StartLoseProcess>(this);
    _enemyTeam->OnKillAllEnemies().Remove<&GameFlow::StartWinProcess>(this);
    // Without this, an end scheduled just before teardown would still be waiting to run.
    _pendingEnd.Cancel();
}

}  // namespace Game
