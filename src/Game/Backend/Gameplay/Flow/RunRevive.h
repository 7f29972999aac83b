#pragma once

#include "Engine/Events/Event.h"

namespace Game {

class GameFlow;
class IPlayerRunData;
class ITimeManager;
class RewardController;

// The lose panel's second chance, once per run: the player stands up with full hit points and the
// short shield a perk pick gives, the loss is undone and play goes on at the normal pace. The loss
// has paid its coins already, so the run's next end pays only what was earned after it.
class RunRevive {
public:
    // The shield a pick gives: long enough to step out of what killed the player.
    static constexpr float SHIELD_SECONDS = 1.5f;

    void Construct(GameFlow& gameFlow, RewardController& rewardController, IPlayerRunData& playerRunData,
                   ITimeManager& timeManager);

    // The run is lost and has not been revived yet.
    bool CanRevive() const;
    bool Used() const { return _used; }
    // False, changing nothing, when CanRevive is false.
    bool Revive();

    // After a revive: the scene stands the avatar up again.
    Engine::Event<> OnRevived;

private:
    bool _used = false;
    GameFlow* _gameFlow = nullptr;
    RewardController* _rewardController = nullptr;
    IPlayerRunData* _playerRunData = nullptr;
    ITimeManager* _timeManager = nullptr;
};

}  // namespace Game
