/*
 * Keeps the instances of one enemy type in an idle and a busy list and moves them between the two.
 * InitializePool fills the idle list, GetEnemy takes its last entry, places and shows it, and
 * ReturnEnemy hides it and puts it back.
 */
#include "Game/Frontend/Gameplay/Enemies/EnemyPool.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Backend/Gameplay/Configs/Enemies/IEnemyDescriptor.h"
#include "Game/Frontend/Gameplay/Enemies/Enemy.h"
#include "Game/Utilities/DependencyInjection/IDependencyProvider.h"

namespace Game {

void EnemyPool::InitializePool(const IEnemyDescriptor& descriptor, const Engine::ObjectTemplate& enemyTemplate,
                               int poolAmount) {
    enemyID = descriptor.Id();
    amount = poolAmount;
    // A negative amount reserves nothing and the loop makes nothing; without the clamp, the cast
    // would turn -1 into a huge size.
    _enemies.reserve(static_cast<size_t>(std::max(amount, 0)));
    _busyEnemies.reserve(static_cast<size_t>(std::max(amount, 0)));
    for (int i = 0; i < amount; ++i) {
        auto* enemy = _dependencyProvider->Instantiate<Enemy>(enemyTemplate, &GetTransform());
        if (!enemy) {
            Engine::Log::Error("[Enemies] The {} template has no enemy", enemyID);
            return;
        }
        _enemies.push_back(enemy);
        enemy->TurnOffAttacks();
        enemy->Object().SetActive(false);
    }
}

Enemy* EnemyPool::GetEnemy(Engine::Vector3 at) {
    if (_enemies.empty()) {
        if (!_reportedEmpty)
            Engine::Log::Error("[Enemies] The {} pool is empty; its placements are skipped until one returns", enemyID);
        _reportedEmpty = true;
        return nullptr;
    }
    Enemy* enemy = _enemies.back();
    _enemies.pop_back();
    _busyEnemies.push_back(enemy);
    // Placed before activation, so the body does not enter the world at its old spot.
    enemy->GetTransform().SetPosition(at);
    enemy->ResetPosition();
    enemy->Object().SetActive(true);
    return enemy;
}

void EnemyPool::ReturnEnemy(Enemy& enemy) {
    auto it = std::find(_busyEnemies.begin(), _busyEnemies.end(), &enemy);
    // An instance that is not busy is ignored, so a second return cannot put it in the idle list
    // twice.
    if (it == _busyEnemies.end()) return;
    // Order among busy instances does not matter: swap with the last, O(1) removal.
    *it = _busyEnemies.back();
    _busyEnemies.pop_back();
    enemy.Object().SetActive(false);
    enemy.TurnOffAttacks();
    _enemies.push_back(&enemy);
}

}  // namespace Game
