/*
 * Undoes a lost run once by repairing each part of it in turn: hit points, shield, coins, flow and
 * time scale. The listeners of OnRevived hear of it last, when all of that is done.
 */
#include "Game/Backend/Gameplay/Flow/RunRevive.h"

#include "Engine/Core/Log.h"
#include "Game/Backend/Gameplay/Entities/HealthData.h"
#include "Game/Backend/Gameplay/Flow/GameFlow.h"
#include "Game/Backend/Gameplay/Flow/RewardController.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/Gameplay/Statuses/StatusesData.h"
#include "Game/Backend/ITimeManager.h"

namespace Game {

void RunRevive::Construct(GameFlow& gameFlow, RewardController& rewardController, IPlayerRunData& playerRunData,
                          ITimeManager& timeManager) {
    _gameFlow = &gameFlow;
    _rewardController = &rewardController;
    _playerRunData = &playerRunData;
    _timeManager = &timeManager;
}

// Also false before Construct, while the flow pointer is still null.
bool RunRevive::CanRevive() const { return !_used && _gameFlow && _gameFlow->IsLost(); }

bool RunRevive::Revive() {
    if (!CanRevive()) return false;
    // Set before any other call, so a listener that calls Revive again from inside this one is
    // refused.
    _used = true;
    // Hit points first: the flow listens to the death again once revived.
    HealthData& health = _playerRunData->HealthData();
    // ChangeHealth takes a difference: with a maximum of 100 and 0 left it is given 100.
    health.ChangeHealth(health.Max() - health.Current());
    // Adding over a running shield without a cooldown would cut its remaining time to 1.5 seconds
    // if it had more.
    if (!_playerRunData->StatusesData().HasShieldStatus())
        _playerRunData->StatusesData().Add(EStatusType::Shield, SHIELD_SECONDS, 0.0f);
    // The paid coins leave the total before the flow resumes, so a new loss cannot pay them twice.
    _rewardController->OnRevive();
    _gameFlow->Revive();
    _timeManager->ChangeTimeScaleInstant(1.0f);
    Engine::Log::Info("[GameFlow] Player revived.");
    OnRevived.Invoke();
    return true;
}

}  // namespace Game
