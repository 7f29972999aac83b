/*
 * Ties the upgrade window to the run: Construct subscribes it to the upgrade phase and to the
 * start of play, and the start of play ends both subscriptions and closes it.
 */
#include "Game/Frontend/Meta/MetaStatistics/GameplayStatsWindow.h"

namespace Game {

void GameplayStatsWindow::Construct(IGameFlow& gameFlow, IInitializer& initializer) {
    _gameFlow = &gameFlow;
    _initializer = &initializer;
    _gameFlow->OnUpgradeStatisticsPhaseStarted().Add<&GameplayStatsWindow::Open>(this);
    _initializer->OnGameplayStarted().Add<&GameplayStatsWindow::OnStartGameplay>(this);
}

void GameplayStatsWindow::OnStartGameplay() {
    if (_gameFlow) _gameFlow->OnUpgradeStatisticsPhaseStarted().Remove<&GameplayStatsWindow::Open>(this);
    if (_initializer) _initializer->OnGameplayStarted().Remove<&GameplayStatsWindow::OnStartGameplay>(this);
    Setup(false);
}

// A run can be left before play starts, so the subscriptions are dropped here too; otherwise the
// events would call a destroyed window.
void GameplayStatsWindow::OnDestruction() {
    if (_gameFlow) _gameFlow->OnUpgradeStatisticsPhaseStarted().Remove<&GameplayStatsWindow::Open>(this);
    if (_initializer) _initializer->OnGameplayStarted().Remove<&GameplayStatsWindow::OnStartGameplay>(this);
    _gameFlow = nullptr;
    _initializer = nullptr;
}

}  // namespace Game
