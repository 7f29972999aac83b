#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Events/Event.h"
#include "Game/Backend/Gameplay/Configs/Enemies/IEnemyDescriptor.h"
#include "Game/Backend/Gameplay/Enemies/EnemyQueryBuffers.h"

namespace Game {

class EnemyData;

// The live enemies of one run. Models are shared: a ball in flight may still hit an enemy that
// has already been removed.
class IEnemyTeam {
public:
    virtual ~IEnemyTeam() = default;
    virtual Engine::Event<>& OnInitialize() = 0;
    virtual Engine::Event<EnemyData&>& OnKillEnemy() = 0;
    virtual Engine::Event<>& OnKillAllEnemies() = 0;
    // Goal minus removals; negative once more were removed than the goal.
    virtual int RemainingEnemies() const = 0;
    virtual int MaxEnemies() const = 0;
    virtual std::shared_ptr<EnemyData> AddEnemy(const IEnemyDescriptor& enemyDescriptor, Engine::Vector3 position,
                                                int waveIndex) = 0;
    virtual void RemoveEnemy(EnemyData& enemyData) = 0;
    // New lists in registry order (wrappers over the buffer forms below).
    std::vector<std::shared_ptr<EnemyData>> FindEnemiesInRadius(Engine::Vector3 position, float radius) const {
        EnemyList found;
        FindEnemiesInRadius(position, radius, found);
        return found;
    }
    std::vector<std::shared_ptr<EnemyData>> FindEnemiesInVectorFrom(Engine::Vector3 position, Engine::Vector3 direction,
                                                                    float width) const {
        EnemyList found;
        FindEnemiesInVectorFrom(position, direction, width, found);
        return found;
    }
    // The same queries into a caller's list: `out` is cleared, then filled in registry order.
    // Hot paths take the list from QueryBuffers() so nothing is allocated per query.
    virtual void FindEnemiesInRadius(Engine::Vector3 position, float radius, EnemyList& out) const = 0;
    virtual void FindEnemiesInVectorFrom(Engine::Vector3 position, Engine::Vector3 direction, float width,
                                         EnemyList& out) const = 0;
    virtual EnemyQueryBuffers& QueryBuffers() const = 0;
    virtual void ForceKillAllEnemies() = 0;
};

}  // namespace Game
