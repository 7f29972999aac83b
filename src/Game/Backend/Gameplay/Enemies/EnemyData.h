#pragma once

#include <cstdint>

#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectBase.h"
#include "Game/Backend/Gameplay/Configs/Enemies/IEnemyDescriptor.h"
#include "Game/Backend/Gameplay/Entities/HealthData.h"
#include "Game/Backend/Gameplay/Statuses/StatusesData.h"

namespace Engine {
class IPhysicsQueries;
}

namespace Game {

class IAccountData;

// One live enemy: hit points, statuses, scaled force, position along its lane and age. The scene
// object follows Position every frame.
class EnemyData : public Engine::ObjectBase {
public:
    static constexpr float FROZEN_MOVE_SPEED = 0.35f;
    static constexpr float MOVE_SPEED = 0.5f;
    static constexpr float GOD_MODE_TIME = 2.0f;
    // The blocking probe: from half a unit up, one unit toward the player, against enemy bodies.
    static constexpr float PROBE_HEIGHT = 0.5f;
    static constexpr float PROBE_DISTANCE = 1.0f;

    // Hit points and force grow with the completed-level counter and with the spawning wave.
    // `physics` answers the blocking probe against the bodies on `enemyLayers`; without it the way
    // is always clear.
    EnemyData(const IEnemyDescriptor& enemyDescriptor, Engine::Vector3 position, IAccountData& accountData,
              int waveIndex, int level, const Engine::IPhysicsQueries* physics = nullptr,
              std::uint32_t enemyLayers = 0);

    Game::StatusesData& StatusesData() { return _statusesData; }
    const Game::StatusesData& StatusesData() const { return _statusesData; }
    Game::HealthData& HealthData() { return _healthData; }
    const Game::HealthData& HealthData() const { return _healthData; }
    int AttackForce() const { return _attackForce; }
    Engine::Vector3 Position() const { return _position; }
    int CoinReward() const { return _coinReward; }
    float LifeTime() const { return _lifeTime; }
    bool CanMove() const { return HasSpaceToMove() && !selfDestroy; }

    // One frame of `deltaTime` scaled seconds: walk (when the way is clear), age, tick the statuses.
    void Tick(float deltaTime);
    // The only way enemies take damage; ignored during the first GOD_MODE_TIME seconds of life.
    void DealDamage(int damage);
    bool HasSpaceToMove() const;
    void ChangePosition(float deltaTime);

    static int UpgradeLevel(int waveIndex, int wavesToUpgrade) {
        return wavesToUpgrade > 0 ? waveIndex / wavesToUpgrade : 0;
    }
    // ceiling(wave bonus + (level bonus + base)), in single precision, as designers tune it.
    static int ScaleStat(int base, float percentPerStep, int level, int upgradeSteps);

    // Set by the dash attack at the kill wall: the enemy never walks again.
    bool selfDestroy = false;

private:
    Game::HealthData _healthData;
    Game::StatusesData _statusesData;
    int _attackForce;
    Engine::Vector3 _position;
    int _coinReward;
    float _lifeTime = 0.0f;
    IAccountData* _accountData;
    const Engine::IPhysicsQueries* _physics;
    std::uint32_t _enemyLayers;
};

}  // namespace Game
