#pragma once

namespace Game {

// Starts play in the gameplay scene. The flow calls it when no upgrade phase runs; the scene's
// trigger implements it, so the model never reaches into a scene component.
class IGameplayStarter {
public:
    virtual ~IGameplayStarter() = default;
    virtual void GameplayStart() = 0;
};

}  // namespace Game
