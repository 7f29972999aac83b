/*
 * Copies the spawned model's attack force; derived attacks arm themselves on top.
 */
#include "Game/Frontend/Gameplay/Enemies/Attack/EnemyAttack.h"

#include "Game/Backend/Gameplay/Enemies/EnemyData.h"

namespace Game {

void EnemyAttack::InitializeAttack(EnemyData& enemyData) { _attackForce = enemyData.AttackForce(); }

}  // namespace Game
