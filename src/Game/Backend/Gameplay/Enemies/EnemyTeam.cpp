/*
 * Keeps the live enemies of a run in one list, ticks them every unpaused frame, answers range
 * queries over them and counts removals toward a goal. Construct only stores its dependencies and
 * waits for the game-initialized event. Initialize then reads the goal and hooks the frame update,
 * which Deinitialize unhooks.
 */
#include "Game/Backend/Gameplay/Enemies/EnemyTeam.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Physics/IPhysicsQueries.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"
#include "Game/Utilities/IInitializer.h"
#include "Game/Utilities/IUpdateProvider.h"

namespace Game {

void EnemyTeam::Construct(IInitializer& initializer, IAccountData& accountData, IGameSettings& gameSettings,
                          IUpdateProvider& updateProvider, IBiomeProvider& biomeProvider,
                          Engine::IPhysicsQueries& physics, const EnemyLayerMask& enemyLayers) {
    _initializer = &initializer;
    _accountData = &accountData;
    _gameSettings = &gameSettings;
    _updateProvider = &updateProvider;
    _biomeProvider = &biomeProvider;
    _physics = &physics;
    _enemyLayers = enemyLayers;
    _initializer->OnGameInitialized().Add<&EnemyTeam::Initialize>(this);
}

void EnemyTeam::Initialize() {
    _initializer->OnGameInitialized().Remove<&EnemyTeam::Initialize>(this);
    _initializer->OnDeinitialized().Add<&EnemyTeam::Deinitialize>(this);
    // Read once and before _onInitialize, so its handlers already see the right MaxEnemies. A
    // later change of the stored level leaves this run's goal alone.
    _enemiesToKill = _biomeProvider->AmountOfEnemiesOnCurrentLevel();
    _updateProvider->OnUpdate().Add<&EnemyTeam::UpdatePosition>(this);
    _onInitialize.Invoke();
}

void EnemyTeam::UpdatePosition(float deltaTime) {
    if (_gameSettings->GamePaused()) return;
    // By index: a status listener reacting to a tick must not invalidate the walk.
    for (size_t i = 0; i < _enemies.size(); ++i) {
        // The copied pointer keeps the model alive until its tick returns, even if the tick leads
        // to its removal from the list.
        auto enemy = _enemies[i];
        enemy->Tick(deltaTime);
    }
}

void EnemyTeam::Deinitialize() {
    _initializer->OnDeinitialized().Remove<&EnemyTeam::Deinitialize>(this);
    _updateProvider->OnUpdate().Remove<&EnemyTeam::UpdatePosition>(this);
}

std::shared_ptr<EnemyData> EnemyTeam::AddEnemy(const IEnemyDescriptor& enemyDescriptor, Engine::Vector3 position,
                                               int waveIndex) {
    const int level = _biomeProvider->CurrentLevel();
    auto enemy = std::make_shared<EnemyData>(enemyDescriptor, position, *_accountData, waveIndex, level, _physics,
                                              _enemyLayers.bits);
    // Appended at the end, so registry order is spawn order.
    _enemies.push_back(enemy);
    return enemy;
}

void EnemyTeam::RemoveEnemy(EnemyData& enemyData) {
    // Keep the model alive through the handlers even if the list held the last reference.
    std::shared_ptr<EnemyData> keepAlive;
    auto it = std::find_if(_enemies.begin(), _enemies.end(), [&](const auto& e) { return e.get() == &enemyData; });
    if (it != _enemies.end()) {
        keepAlive = *it;
        _enemies.erase(it);
    }
    // Counted before the handlers run, so a handler reading RemainingEnemies already sees this
    // kill.
    _killedEnemies += 1;
    _onKillEnemy.Invoke(enemyData);
    // With a goal of 10, the tenth removal raises the event and so does the eleventh; a listener
    // that must act once unsubscribes itself.
    if (!_gameSettings->IsEndlessMode() && _killedEnemies >= _enemiesToKill) {
        Engine::Log::Info("All enemies were killed");
        _onKillAllEnemies.Invoke();
    }
}

void EnemyTeam::FindEnemiesInRadius(Engine::Vector3 position, float radius, EnemyList& out) const {
    out.clear();
    // The distance runs to the enemy's Position, not to the edge of its body, and an enemy exactly
    // at the radius is left out.
    for (const auto& enemy : _enemies)
        if (glm::distance(position, enemy->Position()) < radius) out.push_back(enemy);
}

void EnemyTeam::FindEnemiesInVectorFrom(Engine::Vector3 position, Engine::Vector3 direction, float width,
                                        EnemyList& out) const {
    out.clear();
    for (const auto& enemy : _enemies) {
        // Distance along the ray, which holds only if direction has length 1. From the origin
        // along (0,0,1) with width 2, an enemy at (0.5,0,4) gives t = 4 and closest (0,0,4); it is
        // 0.5 away, within the half width of 1, so it is a hit. There is no upper limit on t.
        const float t = glm::dot(direction, enemy->Position() - position);
        if (t < 0.0f) continue;
        const Engine::Vector3 closest = position + direction * t;
        if (glm::distance(enemy->Position(), closest) > width * 0.5f) continue;
        out.push_back(enemy);
    }
}

}  // namespace Game
