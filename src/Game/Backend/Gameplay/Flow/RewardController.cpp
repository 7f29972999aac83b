/*
 * Pays out the coins earned by kills when a run ends. Construct only stores its collaborators and
 * waits for game initialisation; Initialize then zeroes the counters and listens to kills and to
 * both outcomes, and Deinitialize undoes those subscriptions. Each kill adds to an unscaled total,
 * and the gold income percentage is applied only when the reward is read, so rounding happens once
 * on the sum and not once per enemy.
 */
#include "Game/Backend/Gameplay/Flow/RewardController.h"

#include "Game/Backend/Gameplay/Enemies/EnemyData.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Flow/IGameFlow.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"
#include "Game/Utilities/IInitializer.h"

namespace Game {

void RewardController::Construct(IInitializer& initializer, IAccountData& accountData, IEnemyTeam& enemyTeam,
                                 IGameFlow& gameFlow) {
    _initializer = &initializer;
    _accountData = &accountData;
    _enemyTeam = &enemyTeam;
    _gameFlow = &gameFlow;
    _initializer->OnGameInitialized().Add<&RewardController::Initialize>(this);
}

void RewardController::Initialize() {
    _initializer->OnGameInitialized().Remove<&RewardController::Initialize>(this);
    _enemyTeam->OnKillEnemy().Add<&RewardController::CacheReward>(this);
    _gameFlow->OnGameWin().Add<&RewardController::ClaimReward>(this);
    _gameFlow->OnGameLose().Add<&RewardController::ClaimReward>(this);
    _cachedCoinsReward = 0;
    _claimedCoins = 0;
    _initializer->OnDeinitialized().Add<&RewardController::Deinitialize>(this);
}

void RewardController::CacheReward(EnemyData& enemyData) { _cachedCoinsReward += enemyData.CoinReward(); }

// Truncates toward zero: 7 coins at 150 percent give 10.5, paid as 10.
int RewardController::RewardToClaim() const {
    const float percent = _accountData->MetaStatistics().GoldPercentageIncome();
    return static_cast<int>((percent / 100.0f) * static_cast<float>(_cachedCoinsReward));
}

void RewardController::ClaimReward() {
    // Remembers the unscaled count, not the amount paid, because OnRevive subtracts it from the
    // unscaled total. The total itself stays, so RewardToClaim still gives the paid figure
    // afterwards.
    _claimedCoins = _cachedCoinsReward;
    _accountData->Gold().AddAmount(RewardToClaim());
}

void RewardController::OnRevive() {
    // Subtracts instead of zeroing, so coins counted between the claim and the revive are kept.
    // With 40 claimed and 10 more counted since, 50 - 40 leaves 10 for the next claim. Without a
    // claim it subtracts 0.
    _cachedCoinsReward -= _claimedCoins;
    _claimedCoins = 0;
}

void RewardController::Deinitialize() {
    _initializer->OnDeinitialized().Remove<&RewardController::Deinitialize>(this);
    _enemyTeam->OnKillEnemy().Remove<&RewardController::CacheReward>(this);
    _gameFlow->OnGameWin().Remove<&RewardController::ClaimReward>(this);
    _gameFlow->OnGameLose().Remove<&RewardController::ClaimReward>(this);
}

}  // namespace Game
