#pragma once

#include "Engine/Core/Math.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/ParameterMap.h"

namespace Game {

class EnemyData;
class IEnemyTeam;
class IPlayerRunData;

// One hit, handed to every effect of the hitting ball (or the dying enemy) in turn. It points at
// the objects it names and owns none of them. An effect may replace `parameters`; the effects
// after it in the list then read the new map.
class EffectContext {
public:
    EffectContext(EnemyData& target, Engine::Vector3 hitPoint, IEnemyTeam& enemyTeam, IPlayerRunData& playerRunData,
                  ParameterMap parameters = {})
        : target(target), hitPoint(hitPoint), enemyTeam(enemyTeam), playerRunData(playerRunData), parameters(parameters) {}

    // The enemy that was hit; for a death effect, the dying enemy.
    EnemyData& target;
    // The ball's first contact point, the collider's position for a ghost ball, or the dying enemy's position.
    Engine::Vector3 hitPoint;
    IEnemyTeam& enemyTeam;
    IPlayerRunData& playerRunData;
    // Empty for death effects.
    ParameterMap parameters;
};

}  // namespace Game
