#pragma once

#include "Game/Frontend/Tutorials/Actions/TutorialAction.h"

namespace Game {

class EnemyData;
class IEnemyTeam;

// Finishes on the next enemy kill, however the enemy died.
class TutorialWaitForEnemyKillAction : public TutorialAction {
public:
    void Construct(IEnemyTeam& enemyTeam) { _enemyTeam = &enemyTeam; }

    void OnBegin() override;

private:
    void Killed(EnemyData&);

    IEnemyTeam* _enemyTeam = nullptr;
};

}  // namespace Game
