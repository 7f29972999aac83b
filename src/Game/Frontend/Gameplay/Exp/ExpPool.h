#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"
#include "Engine/Core/ObjectTemplate.h"

namespace Game {

class ExpPickup;
class IDependencyProvider;
class PlayerAvatar;

// Every experience pickup of the scene, made when the pool is created and never more: free ones
// wait inactive at the origin, the others are in play. The last one returned is the next one taken.
class ExpPool : public Engine::Component {
public:
    ExpPool(Engine::ObjectTemplate expTemplate, int poolAmount, float spawnJitter);

    void Construct(IDependencyProvider& dependencyProvider);

    void InitializePool();
    // A free pickup, shown and in play; null when all of them are in play (said once per pool).
    ExpPickup* GetExp();
    void ReturnExp(ExpPickup& exp);

    // How far from a dying enemy its drop may land, along x and along z.
    float SpawnJitter() const { return _spawnJitter; }
    int PoolAmount() const { return poolAmount; }
    const std::vector<ExpPickup*>& PoolList() const { return _poolList; }
    const std::vector<ExpPickup*>& BusyList() const { return _busyList; }
    // The player the pickups fly to, or null: found by one scene search and kept while it lives,
    // so a pickup's first frame in play does not search the scene again.
    PlayerAvatar* Player();

protected:
    void OnCreate() override { InitializePool(); }

private:
    Engine::ObjectTemplate _expTemplate;
    int poolAmount;
    std::vector<ExpPickup*> _poolList;
    std::vector<ExpPickup*> _busyList;
    IDependencyProvider* _dependencyProvider = nullptr;
    Engine::Ref<PlayerAvatar> _player;
    float _spawnJitter;
    bool _reportedEmpty = false;
};

}  // namespace Game
