/*
 * Offers the three flow events without any logic behind them: a test raises one through its
 * accessor, and subscribers react as they would in a run.
 */
#pragma once

#include "Game/Backend/Gameplay/Flow/IGameFlow.h"

namespace GameTest {

class FakeGameFlow : public Game::IGameFlow {
public:
    Engine::Event<>& OnUpgradeStatisticsPhaseStarted() override { return _phase; }
    Engine::Event<>& OnGameWin() override { return _win; }
    Engine::Event<>& OnGameLose() override { return _lose; }

private:
    Engine::Event<> _phase, _win, _lose;
};

}  // namespace GameTest
