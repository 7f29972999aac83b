#pragma once

#include "Engine/Core/ObjectBase.h"

namespace Game {

class EnemyData;
class IAccountData;
class IEnemyTeam;
class IGameFlow;
class IInitializer;

// Counts the coins of the run's kills and pays them, scaled by the gold income, at the run's end.
class RewardController : public Engine::ObjectBase {
public:
    void Construct(IInitializer& initializer, IAccountData& accountData, IEnemyTeam& enemyTeam, IGameFlow& gameFlow);

    // The scaled reward of the coins the next claim pays; the same figure before and after the
    // claim, until a revive.
    int RewardToClaim() const;
    void ClaimReward();
    // The run goes on after a paid loss: its next end pays only the coins counted since that claim.
    void OnRevive();

    void Initialize();
    void CacheReward(EnemyData& enemyData);
    void Deinitialize();

    int CachedCoinsReward() const { return _cachedCoinsReward; }

private:
    int _cachedCoinsReward = 0;
    // The coins of the total that the last claim paid.
    int _claimedCoins = 0;
    IInitializer* _initializer = nullptr;
    IEnemyTeam* _enemyTeam = nullptr;
    IGameFlow* _gameFlow = nullptr;
    IAccountData* _accountData = nullptr;
};

}  // namespace Game
