#include "Game/Frontend/Gameplay/Exp/ExpPool.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Frontend/Gameplay/Exp/ExpPickup.h"
#include "Game/Frontend/Gameplay/Player/PlayerAvatar.h"
#include "Game/Utilities/DependencyInjection/IDependencyProvider.h"

namespace Game {

ExpPool::ExpPool(Engine::ObjectTemplate expTemplate, int poolAmount, float spawnJitter)
    : _expTemplate(std::move(expTemplate)), poolAmount(poolAmount), _spawnJitter(spawnJitter) {}

void ExpPool::Construct(IDependencyProvider& dependencyProvider) { _dependencyProvider = &dependencyProvider; }

PlayerAvatar* ExpPool::Player() {
    // Not found yet (or gone): search again, so a player that comes later is found.
    if (!_player) _player = Object().GetScene().FindComponent<PlayerAvatar>();
    return _player.Get();
}

void ExpPool::InitializePool() {
    if (poolAmount <= 0) return;
    // Both lists get room for every pickup now, so taking and returning never allocates.
    _poolList.reserve(static_cast<size_t>(poolAmount));
    _busyList.reserve(static_cast<size_t>(poolAmount));
    for (int i = 0; i < poolAmount; ++i) {
        ExpPickup* exp = _dependencyProvider->Instantiate<ExpPickup>(_expTemplate, &GetTransform());
        if (!exp) {
            Engine::Log::Error("[Exp] The pickup template \"{}\" has no ExpPickup; the pool stays empty",
                               _expTemplate.Name());
            return;
        }
        _poolList.push_back(exp);
        exp->Object().SetActive(false);
        exp->SetActive(false);
    }
}

ExpPickup* ExpPool::GetExp() {
    if (_poolList.empty()) {
        if (!_reportedEmpty) {
            _reportedEmpty = true;
            Engine::Log::Error("[Exp] All {} experience pickups are in play; drops are skipped until one is collected",
                               poolAmount);
        }
        return nullptr;
    }
    ExpPickup* exp = _poolList.back();
    _busyList.push_back(exp);
    _poolList.pop_back();
    exp->Object().SetActive(true);
    exp->SetActive(true);
    return exp;
}

void ExpPool::ReturnExp(ExpPickup& exp) {
    auto it = std::find(_busyList.begin(), _busyList.end(), &exp);
    // Only a pickup in play can come back; anything else would end up in the free list twice.
    if (it == _busyList.end()) return;
    exp.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    // Order in the busy list means nothing, so the gap is filled from its end.
    *it = _busyList.back();
    _busyList.pop_back();
    _poolList.push_back(&exp);
    exp.SetActive(false);
    exp.Object().SetActive(false);
}

}  // namespace Game
