/*
 * Holds one enemy's run state: health and attack are scaled once at construction, then Tick moves
 * it along -z, ages it and updates its statuses. A ray cast ahead stops the move while another
 * body on the enemy layers is close. Damage depends on the age Tick accumulates, so an enemy that
 * is never ticked cannot be hurt.
 */
#include "Game/Backend/Gameplay/Enemies/EnemyData.h"

#include <cmath>

#include "Engine/Physics/IPhysicsQueries.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"

namespace Game {

// Both bonuses are percentages of the base and add up rather than compound; the sum rounds up.
// Base 10 at 5 percent, level 2 and 1 step gives 10 + 1 + 0.5 = 11.5, so 12.
int EnemyData::ScaleStat(int base, float percentPerStep, int level, int upgradeSteps) {
    const float baseF = static_cast<float>(base);
    const float levelBonus = ((percentPerStep * static_cast<float>(level)) * baseF) / 100.0f;
    const float waveBonus = ((percentPerStep * static_cast<float>(upgradeSteps)) * baseF) / 100.0f;
    return static_cast<int>(std::ceil(waveBonus + (levelBonus + baseF)));
}

EnemyData::EnemyData(const IEnemyDescriptor& enemyDescriptor, Engine::Vector3 position, IAccountData& accountData,
                     int waveIndex, int level, const Engine::IPhysicsQueries* physics, std::uint32_t enemyLayers)
    : _healthData(ScaleStat(enemyDescriptor.MaxHp(), enemyDescriptor.MaxHealthPercentageUpgrade(), level,
                            UpgradeLevel(waveIndex, enemyDescriptor.WavesToUpgrade()))),
      _attackForce(ScaleStat(enemyDescriptor.HitForce(), enemyDescriptor.HitForcePercentageUpgrade(), level,
                             UpgradeLevel(waveIndex, enemyDescriptor.WavesToUpgrade()))),
      _position(position),
      _coinReward(enemyDescriptor.CoinReward()),
      _accountData(&accountData),
      _physics(physics),
      _enemyLayers(enemyLayers) {}

void EnemyData::Tick(float deltaTime) {
    if (HasSpaceToMove() && !selfDestroy) ChangePosition(deltaTime);
    _lifeTime += deltaTime;
    // Runs after the move, which therefore uses the statuses as they stood before this update.
    _statusesData.UpdateStatuses(deltaTime);
}

void EnemyData::DealDamage(int damage) {
    if (_lifeTime <= GOD_MODE_TIME) return;
    // The fraction is dropped after adding: attack 2.5 and damage 10 take 12.
    const int total = static_cast<int>(_accountData->MetaStatistics().Attack() + static_cast<float>(damage));
    _healthData.ChangeHealth(-total);
}

bool EnemyData::HasSpaceToMove() const {
    // Without physics nothing can block the way.
    if (!_physics) return true;
    // Solid bodies only: the queue is about the enemy in front, not about trigger volumes.
    const auto hit = _physics->Raycast(_position + Engine::Vector3(0.0f, PROBE_HEIGHT, 0.0f),
                                       Engine::Vector3(0.0f, 0.0f, -1.0f), PROBE_DISTANCE,
                                       _enemyLayers, Engine::QueryTriggers::Ignore);
    return !hit.has_value();
}

void EnemyData::ChangePosition(float deltaTime) {
    const float factor = _statusesData.HasFrozenStatus() ? FROZEN_MOVE_SPEED : MOVE_SPEED;
    _position += Engine::Vector3(0.0f, 0.0f, -1.0f) * deltaTime * MOVE_SPEED * factor;
}

}  // namespace Game
