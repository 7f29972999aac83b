/*
 * Waits for the game-initialised phase, then adds the default ball to the run's balls
 * STARTING_BALLS times. Construct must come first, since it stores the pointers the other methods
 * dereference.
 */
#include "Game/Global/PlayerGenerator.h"

#include "Engine/Core/Log.h"
#include "Game/Backend/Gameplay/Configs/Balls/IBallDatabase.h"
#include "Game/Backend/Gameplay/Player/BallsData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Utilities/IInitializer.h"

namespace Game {

void PlayerGenerator::Construct(IInitializer& initializer, IPlayerRunData& playerRunData, IBallDatabase& ballDatabase) {
    _initializer = &initializer;
    _playerRunData = &playerRunData;
    _ballDatabase = &ballDatabase;
    _initializer->OnGameInitialized().Add<&PlayerGenerator::Initialize>(this);
}

void PlayerGenerator::Initialize() {
    // The initializer outlives gameplay scenes, so without this a later run's phase would call
    // this generator again.
    _initializer->OnGameInitialized().Remove<&PlayerGenerator::Initialize>(this);
    AddBalls();
}

void PlayerGenerator::AddBalls() {
    const IBallDescriptor* defaultBall = _ballDatabase->DefaultBall();
    // No default ball means nothing to add, so the run goes on with an empty gun.
    if (!defaultBall) {
        Engine::Log::Error("[Player] The ball database is empty; the gun starts without balls");
        return;
    }
    for (int i = 0; i < STARTING_BALLS; ++i) _playerRunData->BallsData().AddBalls(*defaultBall);
}

}  // namespace Game
