/*
 * Ties the player's run state to the game's life cycle. Construct waits for the start of gameplay;
 * Initialize then sets the starting statistics and begins ticking the statuses on each update.
 * Statistics and damage pass through here because they touch more than one part of the state:
 * maximum health also moves the hit points, and a shield stops damage before it reaches them.
 */
#include "Game/Backend/Gameplay/Player/PlayerRunData.h"

#include "Game/Backend/Gameplay/Configs/ExperienceConfig.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"
#include "Game/Utilities/IInitializer.h"
#include "Game/Utilities/IUpdateProvider.h"

namespace Game {

void PlayerRunData::Construct(IAccountData& accountData, ExperienceConfig& experienceConfig, IInitializer& initializer,
                              IUpdateProvider& updateProvider) {
    _accountData = &accountData;
    _experienceConfig = &experienceConfig;
    _initializer = &initializer;
    _updateProvider = &updateProvider;
    _experienceData = std::make_unique<Game::ExperienceData>(experienceConfig);
    _initializer->OnGameplayStarted().Add<&PlayerRunData::Initialize>(this);
}

void PlayerRunData::Initialize() {
    // Unsubscribes first, so a later gameplay start does not run CreateStatistics again and raise
    // the hit points a second time.
    _initializer->OnGameplayStarted().Remove<&PlayerRunData::Initialize>(this);
    _updateProvider->OnUpdate().Add<&PlayerRunData::Tick>(this);
    CreateStatistics();
    _usedRerolls = 0;
    // Released when the next run initialises, not at OnDeinitialized.
    _initializer->OnGameInitialized().Add<&PlayerRunData::Deinitialize>(this);
}

void PlayerRunData::CreateStatistics() {
    // Goes through this class's own ApplyStatistics so that the hit points follow; the statistics
    // below have no such side effect and go straight to the store.
    ApplyStatistics(EStatistic::MaxHealth, _accountData->MetaStatistics().MaxHealth());
    _statisticsData.ApplyStatistics(EStatistic::ShootRate, 1.0f);
    _statisticsData.ApplyStatistics(EStatistic::BulletSpeed, 0.5f);
    _statisticsData.ApplyStatistics(EStatistic::MovementSpeed, 3.0f);
    _statisticsData.ApplyStatistics(EStatistic::MagnetRange, 0.5f);
}

void PlayerRunData::Tick(float deltaTime) { _statusesData.UpdateStatuses(deltaTime); }

void PlayerRunData::Deinitialize() {
    _initializer->OnGameInitialized().Remove<&PlayerRunData::Deinitialize>(this);
    _updateProvider->OnUpdate().Remove<&PlayerRunData::Tick>(this);
}

void PlayerRunData::ApplyStatistics(EStatistic statistic, float deltaValue) {
    _statisticsData.ApplyStatistics(statistic, deltaValue);
    if (statistic != EStatistic::MaxHealth) return;
    // A delta of 12.7 reaches the statistic in full but moves the hit points by 12; -2.5 moves
    // them by -2. Two separate deltas of 0.5 move them by nothing.
    const int delta = static_cast<int>(deltaValue);  // toward zero
    // For a raise, the maximum goes first to make room for the added hit points.
    _healthData.ChangeMaxHealth(delta);
    _healthData.ChangeHealth(delta);
}

void PlayerRunData::ReceiveDamage(int damage) {
    if (_statusesData.HasShieldStatus()) return;
    _healthData.ChangeHealth(-damage);
}

}  // namespace Game
