/*
 * Backs the enemy interface with one vector of shared models and two counters, the goal and the
 * removals, from which the remaining count is derived. Construct has to run first because the
 * dependency pointers start null. Spatial queries fill a list the caller owns or borrows from the
 * buffers held here.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/ObjectBase.h"
#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Backend/Gameplay/Enemies/EnemyData.h"
#include "Game/Backend/Gameplay/Enemies/EnemyLayerMask.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"

namespace Engine {
class IPhysicsQueries;
}

namespace Game {

class IAccountData;
class IBiomeProvider;
class IGameSettings;
class IInitializer;
class IUpdateProvider;

// Registry, mover and kill counter of the run's enemies. Derives from ObjectBase: the project-wide
// tick provider skips it once the gameplay scope is gone.
class EnemyTeam : public Engine::ObjectBase, public IEnemyTeam {
public:
    using Interfaces = Engine::Interfaces<IEnemyTeam>;

    void Construct(IInitializer& initializer, IAccountData& accountData, IGameSettings& gameSettings,
                   IUpdateProvider& updateProvider, IBiomeProvider& biomeProvider, Engine::IPhysicsQueries& physics,
                   const EnemyLayerMask& enemyLayers);
    void Initialize();
    void UpdatePosition(float deltaTime);
    void Deinitialize();

    Engine::Event<>& OnInitialize() override { return _onInitialize; }
    Engine::Event<EnemyData&>& OnKillEnemy() override { return _onKillEnemy; }
    Engine::Event<>& OnKillAllEnemies() override { return _onKillAllEnemies; }
    int RemainingEnemies() const override { return _enemiesToKill - _killedEnemies; }
    int MaxEnemies() const override { return _enemiesToKill; }
    std::shared_ptr<EnemyData> AddEnemy(const IEnemyDescriptor& enemyDescriptor, Engine::Vector3 position,
                                        int waveIndex) override;
    void RemoveEnemy(EnemyData& enemyData) override;
    using IEnemyTeam::FindEnemiesInRadius;
    using IEnemyTeam::FindEnemiesInVectorFrom;
    // The using declarations above keep the list-returning overloads visible; without them these
    // overrides would hide them from callers holding an EnemyTeam.
    void FindEnemiesInRadius(Engine::Vector3 position, float radius, EnemyList& out) const override;
    void FindEnemiesInVectorFrom(Engine::Vector3 position, Engine::Vector3 direction, float width,
                                 EnemyList& out) const override;
    EnemyQueryBuffers& QueryBuffers() const override { return _queryBuffers; }
    // Raises the goal event alone, in endless mode too: the enemies stay listed, the counters stay
    // as they are and OnKillEnemy is not raised.
    void ForceKillAllEnemies() override { _onKillAllEnemies.Invoke(); }

    // A view of the live vector: adding or removing an enemy invalidates iterators into it.
    const std::vector<std::shared_ptr<EnemyData>>& Enemies() const { return _enemies; }

private:
    Engine::Event<> _onInitialize;
    Engine::Event<EnemyData&> _onKillEnemy;
    Engine::Event<> _onKillAllEnemies;
    // Stays 0 until Initialize, so outside endless mode a removal before that would already meet
    // the goal.
    int _enemiesToKill = 0;
    // No method resets it, so one object counts for one run.
    int _killedEnemies = 0;
    std::vector<std::shared_ptr<EnemyData>> _enemies;
    IGameSettings* _gameSettings = nullptr;
    IUpdateProvider* _updateProvider = nullptr;
    IInitializer* _initializer = nullptr;
    IAccountData* _accountData = nullptr;
    IBiomeProvider* _biomeProvider = nullptr;
    Engine::IPhysicsQueries* _physics = nullptr;
    EnemyLayerMask _enemyLayers;
    // Mutable because QueryBuffers() is const: borrowing a list changes only scratch storage, not
    // the set of enemies.
    mutable EnemyQueryBuffers _queryBuffers;
};

}  // namespace Game
