/*
 * Subscribes to the team's kill event when the step begins, so earlier kills do not count, and
 * unsubscribes on the first one before advancing.
 */
#include "Game/Frontend/Tutorials/Actions/TutorialWaitForEnemyKillAction.h"

#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"

namespace Game {

void TutorialWaitForEnemyKillAction::OnBegin() { _enemyTeam->OnKillEnemy().Add<&TutorialWaitForEnemyKillAction::Killed>(this); }

void TutorialWaitForEnemyKillAction::Killed(EnemyData&) {
    _enemyTeam->OnKillEnemy().Remove<&TutorialWaitForEnemyKillAction::Killed>(this);
    Next();
}

}  // namespace Game
