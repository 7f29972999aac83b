#pragma once

#include "Engine/Core/Component.h"
#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Backend/Gameplay/Flow/IGameplayStarter.h"
#include "Game/Utilities/Initializer.h"

namespace Game {

// The gameplay scene's trigger for the hub's phases.
class GameplayInitializer : public Engine::Component, public IGameplayStarter {
public:
    using Interfaces = Engine::Interfaces<IGameplayStarter>;

    void Construct(Initializer& initializer) { _initializer = &initializer; }

    // Same as the first-frame call; nothing calls it.
    void Initialize() { _initializer->InitializeGameplay(); }
    // Starts play: by the game flow when no upgrade phase runs, by the tap-to-play view otherwise.
    void GameplayStart() override { _initializer->StartGameplay(); }

protected:
    // Runs after every object of the gameplay scope has been constructed and injected.
    void OnFirstFrame() override { _initializer->InitializeGameplay(); }
    void OnDestruction() override {
        // At shutdown the hub may already be gone; then there is nobody left to tell.
        if (Initializer* hub = _initializer.Get()) hub->Deinitialize();
    }

private:
    Engine::Ref<Initializer> _initializer;
};

}  // namespace Game
