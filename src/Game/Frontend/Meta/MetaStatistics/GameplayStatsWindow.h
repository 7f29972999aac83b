#pragma once

#include "Game/Backend/Gameplay/Flow/IGameFlow.h"
#include "Game/Frontend/Meta/MetaStatistics/UpgradeWindowView.h"
#include "Game/Utilities/IInitializer.h"

namespace Game {

// The upgrade window at the start of a run: it opens by itself in the upgrade phase (the game is
// frozen) and closes for good when play starts. Its first visibility is the one it was built with.
class GameplayStatsWindow : public UpgradeWindowView {
public:
    void Construct(IGameFlow& gameFlow, IInitializer& initializer);
    void OnStartGameplay();

protected:
    void OnDestruction() override;

private:
    IGameFlow* _gameFlow = nullptr;
    IInitializer* _initializer = nullptr;
};

}  // namespace Game
