/*
 * Gathers the separate pieces of the player's run state in one object and hands them out by
 * reference behind IPlayerRunData. Callers change most pieces directly through those references;
 * only changes that span several pieces have methods of their own. The object owns all of that
 * state, so the references end with it.
 */
#pragma once

#include <memory>

#include "Engine/Core/ObjectBase.h"
#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Backend/Gameplay/Entities/HealthData.h"
#include "Game/Backend/Gameplay/Entities/StatisticsData.h"
#include "Game/Backend/Gameplay/Perks/PerksData.h"
#include "Game/Backend/Gameplay/Player/BallsData.h"
#include "Game/Backend/Gameplay/Player/ExperienceData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/Gameplay/Statuses/StatusesData.h"

namespace Game {

class IAccountData;
class ExperienceConfig;
class IInitializer;
class IUpdateProvider;

// One per gameplay scene. Subscribes to project-wide hubs that outlive it and unsubscribes only
// when the next run initialises, so it carries a life token: the hubs skip it once it is gone.
class PlayerRunData : public Engine::ObjectBase, public IPlayerRunData {
public:
    using Interfaces = Engine::Interfaces<IPlayerRunData>;

    // Must run before anything else is used: it creates the experience data and subscribes
    // Initialize to the start of gameplay.
    void Construct(IAccountData& accountData, ExperienceConfig& experienceConfig, IInitializer& initializer,
                   IUpdateProvider& updateProvider);


    void Initialize();
    // Runs on each update between Initialize and Deinitialize and advances the status timers.
    void Tick(float deltaTime);
    void CreateStatistics();
    // Only drops the subscriptions; the run's data stays readable afterwards.
    void Deinitialize();

    Engine::Vector3 Position() const override { return _position; }
    int UsedRerolls() const override { return _usedRerolls; }
    // The Game:: prefix is needed because inside the class the plain name means this method, not
    // the type.
    Game::HealthData& HealthData() override { return _healthData; }
    Game::BallsData& BallsData() override { return _ballsData; }
    Game::PerksData& PerksData() override { return _perksData; }
    Game::StatisticsData& StatisticsData() override { return _statisticsData; }
    Game::StatusesData& StatusesData() override { return _statusesData; }
    // Valid only after Construct, since the pointer is null until then.
    Game::ExperienceData& ExperienceData() override { return *_experienceData; }

    void ApplyStatistics(EStatistic statistic, float deltaValue) override;
    void ReceiveDamage(int damage) override;
    void UpdatePosition(Engine::Vector3 position) override { _position = position; }
    // Counts without a limit, so a caller that has one must compare UsedRerolls first.
    void UseReroll() override { _usedRerolls += 1; }

private:
    Game::HealthData _healthData;
    Game::BallsData _ballsData;
    Game::PerksData _perksData;
    Game::StatisticsData _statisticsData;
    Game::StatusesData _statusesData;
    // A pointer, unlike its neighbours, because its constructor needs the config, which arrives
    // only with Construct.
    std::unique_ptr<Game::ExperienceData> _experienceData;
    Engine::Vector3 _position{0.0f, 0.0f, 0.0f};
    int _usedRerolls = 0;
    // These four are borrowed, not owned.
    ExperienceConfig* _experienceConfig = nullptr;
    IInitializer* _initializer = nullptr;
    IUpdateProvider* _updateProvider = nullptr;
    IAccountData* _accountData = nullptr;
};

}  // namespace Game
