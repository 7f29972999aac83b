#pragma once

#include "Engine/Core/Math.h"
#include "Game/Backend/Gameplay/Entities/EStatistic.h"

namespace Game {

class HealthData;
class BallsData;
class PerksData;
class StatisticsData;
class StatusesData;
class ExperienceData;

// The player's model in one run, as everyone else reaches it.
class IPlayerRunData {
public:
    virtual ~IPlayerRunData() = default;

    virtual Engine::Vector3 Position() const = 0;
    virtual int UsedRerolls() const = 0;
    virtual Game::HealthData& HealthData() = 0;
    virtual Game::BallsData& BallsData() = 0;
    virtual Game::PerksData& PerksData() = 0;
    virtual Game::StatisticsData& StatisticsData() = 0;
    virtual Game::StatusesData& StatusesData() = 0;
    virtual Game::ExperienceData& ExperienceData() = 0;

    // For MaxHealth the hit points follow (maximum and current, by the truncated amount).
    virtual void ApplyStatistics(EStatistic statistic, float deltaValue) = 0;
    // A positive amount; an active shield absorbs it.
    virtual void ReceiveDamage(int damage) = 0;
    virtual void UpdatePosition(Engine::Vector3 position) = 0;
    virtual void UseReroll() = 0;
};

}  // namespace Game
